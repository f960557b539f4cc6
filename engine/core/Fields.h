// One declaration of a type's serialized fields serves loading from
// templates, cloning, reference remapping and debug dumps:
//   static void Describe(Fields<Spinner>& f) { f.Add("speed", &Spinner::speed); }
// Value kinds plug in by specialising FieldTraits<V>:
//   static bool Read(const Json&, V&, LoadContext&);  static void Write(const V&, Json& out);
//   static void Copy(const V& source, V& target, const CloneMap&);
// A reference the component cannot work without is marked required:
//   f.Add("_root", &Finish::_root).Required();
// and a template that leaves it unset logs one error when it loads, naming
// the file, the object and the field; the component's own guard stays silent.
// This header only declares the JSON type, so that every component header
// stays light; the kinds below read and write through functions compiled
// once in Fields.cpp. Code that handles JSON itself includes FieldReading.h.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/fwd.hpp>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/storage/JsonFwd.h"

namespace tb {

class Resources;
class SceneObject;

// Source object -> its counterpart in a clone.
struct CloneMap {
  std::unordered_map<const Object*, Object*> to_clone;
  Object* Find(const Object* source) const {
    auto it = to_clone.find(source);
    return it == to_clone.end() ? nullptr : it->second;
  }
};

// State of one template file being read: where we are (for errors), the
// references still to resolve once the whole tree exists, and what they
// resolve against.
class LoadContext {
 public:
  std::string file;
  std::vector<std::string> where;  // JSON pointer segments
  std::string error;               // first error, "file:/pointer: message"
  std::vector<std::function<bool()>> deferred;
  std::vector<std::function<void()>> checks;  // run once the references resolved
  Resources* resources = nullptr;             // loads {"template": path} references
  std::vector<SceneObject*> tops;             // the file's top objects, for {"ref": path}

  std::string Where() const {
    std::string p;
    for (const std::string& s : where) p += "/" + s;
    return p.empty() ? "/" : p;
  }
  bool Fail(const std::string& message) { return FailAt(Where(), message); }
  // Parses the file's text; a syntax error fails as "file:LINE:COLUMN: not valid JSON (why)".
  bool Parse(std::string_view text, Json& doc);
  bool FailAt(const std::string& where_at, const std::string& message) {
    if (error.empty()) error = file + ":" + where_at + ": " + message;
    return false;
  }
  struct Scope {
    LoadContext& ctx;
    Scope(LoadContext& c, std::string segment) : ctx(c) { ctx.where.push_back(std::move(segment)); }
    ~Scope() { ctx.where.pop_back(); }
  };
};

template <class V, class Enable = void>
struct FieldTraits;

struct FieldOps {
  std::string name;
  std::function<bool(void*, const Json&, LoadContext&)> load;
  std::function<void(const void*, Json&)> dump;
  std::function<void(const void*, void*, const CloneMap&)> copy;
  std::function<bool(const void*)> is_set;  // null for kinds that are never unset
  bool required = false;
};

struct FieldTable {
  std::vector<FieldOps> fields;
  const FieldOps* Find(std::string_view name) const {
    for (const FieldOps& f : fields)
      if (f.name == name) return &f;
    return nullptr;
  }
  // Adds `op` unless its name is taken; a refused field is logged, naming `owner`.
  bool Add(FieldOps op, std::string_view owner);
  // Marks the field `name` required; a kind that cannot be unset is logged, naming `owner`.
  void Require(std::string_view name, std::string_view owner);
  // The required fields `target` leaves unset.
  std::vector<std::string> Unset(const void* target) const;
  // Reads every key of `object` except those in `skip`; unknown keys fail.
  bool Load(void* target, const Json& object, LoadContext& ctx,
            std::initializer_list<std::string_view> skip = {}) const;
  void Dump(const void* source, Json& out) const;
  void Copy(const void* source, void* target, const CloneMap& map) const {
    for (const FieldOps& f : fields) f.copy(source, target, map);
  }
};

std::string Demangle(const char* mangled);

template <class T>
class Fields {
 public:
  explicit Fields(FieldTable& table) : table_(table) {}

  template <class C, class V>
  Fields& Add(std::string name, V C::*member) {
    last_ = name;
    table_.Add(Ops(std::move(name), member), Demangle(typeid(T).name()));
    return *this;
  }

  // The same, and the value read must pass `check`, which says what is wrong
  // with it (empty when nothing): a template that breaks it does not load.
  template <class C, class V, class Check>
  Fields& Add(std::string name, V C::*member, Check check) {
    last_ = name;
    FieldOps op = Ops(std::move(name), member);
    op.load = [read = std::move(op.load), member, check](void* p, const Json& j, LoadContext& ctx) {
      if (!read(p, j, ctx)) return false;
      const std::string problem = check(std::as_const(static_cast<T*>(p)->*member));
      return problem.empty() || ctx.Fail(problem);
    };
    table_.Add(std::move(op), Demangle(typeid(T).name()));
    return *this;
  }

  // Marks the field added last (or an inherited one, by name) required.
  Fields& Required(std::string_view name = {}) {
    table_.Require(name.empty() ? std::string_view(last_) : name, Demangle(typeid(T).name()));
    return *this;
  }

  // Adds the fields that base class B declares in its own Describe.
  template <class B>
  Fields& Inherit() {
    static_assert(std::is_base_of_v<B, T>);
    FieldTable base;
    Fields<B> f(base);
    B::Describe(f);
    for (FieldOps& op : base.fields) {
      table_.Add(
          FieldOps{op.name,
                   [l = op.load](void* p, const Json& j, LoadContext& ctx) {
                     return l(static_cast<B*>(static_cast<T*>(p)), j, ctx);
                   },
                   [d = op.dump](const void* p, Json& out) { d(static_cast<const B*>(static_cast<const T*>(p)), out); },
                   [c = op.copy](const void* s, void* t, const CloneMap& m) {
                     c(static_cast<const B*>(static_cast<const T*>(s)), static_cast<B*>(static_cast<T*>(t)), m);
                   },
                   op.is_set ? std::function<bool(const void*)>([i = op.is_set](const void* p) {
                     return i(static_cast<const B*>(static_cast<const T*>(p)));
                   })
                             : nullptr,
                   op.required},
          Demangle(typeid(T).name()));
    }
    return *this;
  }

 private:
  template <class C, class V>
  static FieldOps Ops(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    using Tr = FieldTraits<V>;
    std::function<bool(const void*)> is_set;
    if constexpr (requires(const V& v) { Tr::IsSet(v); })
      is_set = [member](const void* p) { return Tr::IsSet(static_cast<const T*>(p)->*member); };
    return FieldOps{
        std::move(name),
        [member](void* p, const Json& j, LoadContext& ctx) { return Tr::Read(j, static_cast<T*>(p)->*member, ctx); },
        [member](const void* p, Json& out) { Tr::Write(static_cast<const T*>(p)->*member, out); },
        [member](const void* s, void* d, const CloneMap& m) {
          Tr::Copy(static_cast<const T*>(s)->*member, static_cast<T*>(d)->*member, m);
        },
        std::move(is_set)};
  }

  FieldTable& table_;
  std::string last_;
};

// The class whose Describe a type uses: its own, or the one it inherits
// from the nearest base that has one (void when there is none).
template <class S>
struct DescribedAs {
  using type = void;
};
template <class S>
requires requires { &S::Describe; }
struct DescribedAs<S> {
  template <class D>
  static D Owner(void (*)(Fields<D>&));
  using type = decltype(Owner(&S::Describe));
};

template <class S>
concept Described = !std::is_void_v<typename DescribedAs<S>::type>;

// Fills `table` from S's Describe, or from the nearest base's when S has
// none of its own, so that a subclass never silently loses its fields.
template <class S>
void DescribeInto(FieldTable& table) {
  using D = typename DescribedAs<S>::type;
  Fields<S> f(table);
  if constexpr (std::is_same_v<D, S>)
    S::Describe(f);
  else if constexpr (!std::is_void_v<D>)
    f.template Inherit<D>();
}

template <class S>
const FieldTable& FieldTableOf() {
  static const FieldTable table = [] {
    FieldTable t;
    DescribeInto<S>(t);
    return t;
  }();
  return table;
}

// ---- Readers and writers shared by the value kinds (Fields.cpp) ----
// Each reader fails through ctx with a message at the current place.

bool ReadBool(const Json& j, bool& v, LoadContext& ctx);
bool ReadString(const Json& j, std::string& v, LoadContext& ctx);
// An integer in [min, max]; values that only fit 64 bits unsigned go to ReadUnsigned.
bool ReadSigned(const Json& j, std::int64_t min, std::int64_t max, std::int64_t& v, LoadContext& ctx);
bool ReadUnsigned(const Json& j, std::uint64_t max, std::uint64_t& v, LoadContext& ctx);
// A finite number no larger in magnitude than `limit`.
bool ReadReal(const Json& j, double limit, double& v, LoadContext& ctx);
// An array of exactly n finite float-range numbers.
bool ReadFloats(const Json& j, float* v, int n, LoadContext& ctx);
// An array: `resize` gets its length first, then `element` each entry (with its index on ctx).
bool ReadArray(const Json& j, LoadContext& ctx, const std::function<void(std::size_t)>& resize,
               const std::function<bool(std::size_t, const Json&)>& element);
// An object read through `table`.
bool ReadObject(const Json& j, const FieldTable& table, void* target, LoadContext& ctx);
// null, {"ref": path} or {"template": path}; resolved once the file's tree
// exists, when `bind` gets the scene object (it returns an error, or null
// when bound).
bool ReadReference(const Json& j, LoadContext& ctx, std::function<const char*(Object*)> bind);

void WriteNull(Json& out);
void WriteBool(bool v, Json& out);
void WriteSigned(std::int64_t v, Json& out);
void WriteUnsigned(std::uint64_t v, Json& out);
void WriteReal(double v, Json& out);
void WriteString(const std::string& v, Json& out);
void WriteFloats(const float* v, int n, Json& out);
void WriteArray(std::size_t n, const std::function<void(std::size_t, Json&)>& element, Json& out);
void WriteReference(const Object* target, Json& out);

// The first live component of a scene object that `match` accepts, or null.
Object* FirstComponentWhere(Object* object, bool (*match)(Object*));

// ---- Value kinds ----

template <>
struct FieldTraits<bool> {
  static bool Read(const Json& j, bool& v, LoadContext& ctx) { return ReadBool(j, v, ctx); }
  static void Write(bool v, Json& out) { WriteBool(v, out); }
  static void Copy(bool s, bool& d, const CloneMap&) { d = s; }
};

template <>
struct FieldTraits<std::string> {
  static bool Read(const Json& j, std::string& v, LoadContext& ctx) { return ReadString(j, v, ctx); }
  static void Write(const std::string& v, Json& out) { WriteString(v, out); }
  static void Copy(const std::string& s, std::string& d, const CloneMap&) { d = s; }
  static bool IsSet(const std::string& v) { return !v.empty(); }
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  using L = std::numeric_limits<V>;
  static bool Read(const Json& j, V& v, LoadContext& ctx) {
    if constexpr (std::is_signed_v<V>) {
      std::int64_t n = 0;
      if (!ReadSigned(j, L::lowest(), L::max(), n, ctx)) return false;
      v = static_cast<V>(n);
    } else {
      std::uint64_t n = 0;
      if (!ReadUnsigned(j, L::max(), n, ctx)) return false;
      v = static_cast<V>(n);
    }
    return true;
  }
  static void Write(V v, Json& out) {
    if constexpr (std::is_signed_v<V>)
      WriteSigned(v, out);
    else
      WriteUnsigned(v, out);
  }
  static void Copy(V s, V& d, const CloneMap&) { d = s; }
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_floating_point_v<V>>> {
  static bool Read(const Json& j, V& v, LoadContext& ctx) {
    double d = 0;
    if (!ReadReal(j, std::numeric_limits<V>::max(), d, ctx)) return false;
    v = static_cast<V>(d);
    return true;
  }
  static void Write(V v, Json& out) { WriteReal(v, out); }
  static void Copy(V s, V& d, const CloneMap&) { d = s; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  using U = std::underlying_type_t<E>;
  static bool Read(const Json& j, E& v, LoadContext& ctx) {
    U u{};
    if (!FieldTraits<U>::Read(j, u, ctx)) return false;
    v = static_cast<E>(u);
    return true;
  }
  static void Write(E v, Json& out) { FieldTraits<U>::Write(static_cast<U>(v), out); }
  static void Copy(E s, E& d, const CloneMap&) { d = s; }
};

// Vectors are arrays of numbers; rotations are written as Euler angles in
// degrees. Defined in Fields.cpp, where glm is complete.
#define TB_DECLARE_FIELD_KIND(V)                             \
  template <>                                                \
  struct FieldTraits<V> {                                    \
    static bool Read(const Json& j, V& v, LoadContext& ctx); \
    static void Write(const V& v, Json& out);                \
    static void Copy(const V& s, V& d, const CloneMap&);     \
  }
TB_DECLARE_FIELD_KIND(glm::vec2);
TB_DECLARE_FIELD_KIND(glm::vec3);
TB_DECLARE_FIELD_KIND(glm::vec4);
TB_DECLARE_FIELD_KIND(glm::quat);

template <class V>
struct FieldTraits<std::vector<V>> {
  // Sized first: handles resolve later through references into the elements.
  static bool Read(const Json& j, std::vector<V>& v, LoadContext& ctx) {
    return ReadArray(
        j, ctx,
        [&v](std::size_t n) {
          v.clear();
          v.resize(n);
        },
        [&v, &ctx](std::size_t i, const Json& e) { return FieldTraits<V>::Read(e, v[i], ctx); });
  }
  static void Write(const std::vector<V>& v, Json& out) {
    WriteArray(
        v.size(), [&v](std::size_t i, Json& e) { FieldTraits<V>::Write(v[i], e); }, out);
  }
  static void Copy(const std::vector<V>& s, std::vector<V>& d, const CloneMap& m) {
    d.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) FieldTraits<V>::Copy(s[i], d[i], m);
  }
  // Set: not empty, and no entry unset.
  static bool IsSet(const std::vector<V>& v) {
    if constexpr (requires(const V& e) { FieldTraits<V>::IsSet(e); })
      for (const V& e : v)
        if (!FieldTraits<V>::IsSet(e)) return false;
    return !v.empty();
  }
};

// Plain data structs that describe their own fields.
template <class S>
struct FieldTraits<S, std::enable_if_t<Described<S> && !std::is_base_of_v<Object, S>>> {
  static bool Read(const Json& j, S& v, LoadContext& ctx) { return ReadObject(j, FieldTableOf<S>(), &v, ctx); }
  static void Write(const S& v, Json& out) { FieldTableOf<S>().Dump(&v, out); }
  static void Copy(const S& s, S& d, const CloneMap& m) { FieldTableOf<S>().Copy(&s, &d, m); }
};

// Handles: {"ref": "Root/Child"} names an object of the same file (its
// first segment is a top object's name), {"template": "Prefabs/X"} another
// template's root; a component handle takes the first matching component.
template <class U>
struct FieldTraits<Handle<U>> {
  static bool Read(const Json& j, Handle<U>& v, LoadContext& ctx) {
    v = {};
    return ReadReference(j, ctx, [&v](Object* o) -> const char* {
      if constexpr (std::is_same_v<U, Object>) {
        v = Handle<U>(o);
      } else if constexpr (std::is_same_v<U, SceneObject>) {
        v = Handle<U>(dynamic_cast<U*>(o));
      } else {
        Object* c = FirstComponentWhere(o, [](Object* x) { return dynamic_cast<U*>(x) != nullptr; });
        if (!c) return "the referenced object has no component of the field's type";
        v = Handle<U>(dynamic_cast<U*>(c));
      }
      return nullptr;
    });
  }
  static void Write(const Handle<U>& v, Json& out) { WriteReference(v.Get(), out); }
  static bool IsSet(const Handle<U>& v) { return v.Get() != nullptr; }
  static void Copy(const Handle<U>& s, Handle<U>& d, const CloneMap& m) {
    U* target = s.Get();
    if (!target) {
      d = {};
      return;
    }
    Object* clone = m.Find(target);
    d = clone ? Handle<U>(dynamic_cast<U*>(clone)) : s;  // outer references stay
  }
};

}  // namespace tb
