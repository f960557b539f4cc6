// One declaration of a type's serialized fields serves loading from
// templates, cloning, reference remapping and debug dumps:
//   static void Describe(Fields<Spinner>& f) { f.Add("speed", &Spinner::speed); }
// Value kinds plug in by specialising FieldTraits<V>.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Euler.h"

namespace tb {

using Json = nlohmann::ordered_json;

class Object;
class SceneObject;

// Source object -> its counterpart in a clone.
struct CloneMap {
  std::unordered_map<const Object*, Object*> to_clone;
  Object* Find(const Object* source) const {
    auto it = to_clone.find(source);
    return it == to_clone.end() ? nullptr : it->second;
  }
};

// State of one template file being read: where we are (for errors) and the
// references still to resolve once the whole tree exists.
class LoadContext {
 public:
  std::string file;
  std::vector<std::string> where;  // JSON pointer segments
  std::string error;               // first error, "file:/pointer: message"
  std::vector<std::function<bool()>> deferred;

  std::string Where() const {
    std::string p;
    for (const std::string& s : where) p += "/" + s;
    return p.empty() ? "/" : p;
  }
  bool Fail(const std::string& message) { return FailAt(Where(), message); }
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
struct FieldTraits;  // Read(json, V&, ctx) -> bool; Write(const V&) -> Json; Copy(src, dst, map)

struct FieldOps {
  std::string name;
  std::function<bool(void*, const Json&, LoadContext&)> load;
  std::function<Json(const void*)> dump;
  std::function<void(const void*, void*, const CloneMap&)> copy;
};

struct FieldTable {
  std::vector<FieldOps> fields;
  const FieldOps* Find(std::string_view name) const {
    for (const FieldOps& f : fields)
      if (f.name == name) return &f;
    return nullptr;
  }
  // Reads every key of `object` except those in `skip`; unknown keys fail.
  bool Load(void* target, const Json& object, LoadContext& ctx,
            std::initializer_list<std::string_view> skip = {}) const;
  Json Dump(const void* source) const;
  void Copy(const void* source, void* target, const CloneMap& map) const {
    for (const FieldOps& f : fields) f.copy(source, target, map);
  }
};

template <class T>
class Fields {
 public:
  explicit Fields(FieldTable& table) : table_(table) {}

  template <class C, class V>
  Fields& Add(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    using Tr = FieldTraits<V>;
    table_.fields.push_back(FieldOps{
        std::move(name),
        [member](void* p, const Json& j, LoadContext& ctx) { return Tr::Read(j, static_cast<T*>(p)->*member, ctx); },
        [member](const void* p) { return Tr::Write(static_cast<const T*>(p)->*member); },
        [member](const void* s, void* d, const CloneMap& m) {
          Tr::Copy(static_cast<const T*>(s)->*member, static_cast<T*>(d)->*member, m);
        }});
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
      table_.fields.push_back(
          FieldOps{op.name,
                   [l = op.load](void* p, const Json& j, LoadContext& ctx) {
                     return l(static_cast<B*>(static_cast<T*>(p)), j, ctx);
                   },
                   [d = op.dump](const void* p) { return d(static_cast<const B*>(static_cast<const T*>(p))); },
                   [c = op.copy](const void* s, void* t, const CloneMap& m) {
                     c(static_cast<const B*>(static_cast<const T*>(s)), static_cast<B*>(static_cast<T*>(t)), m);
                   }});
    }
    return *this;
  }

 private:
  FieldTable& table_;
};

template <class S>
concept Described = requires(Fields<S>& f) {
  S::Describe(f);
};

template <class S>
const FieldTable& FieldTableOf() {
  static const FieldTable table = [] {
    FieldTable t;
    Fields<S> f(t);
    S::Describe(f);
    return t;
  }();
  return table;
}

// ---- Value kinds ----

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_same_v<V, std::string>>> {
  static bool Read(const Json& j, V& v, LoadContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
      if (!j.is_boolean()) return ctx.Fail("expected true or false");
    } else if constexpr (std::is_same_v<V, std::string>) {
      if (!j.is_string()) return ctx.Fail("expected a string");
    } else if constexpr (std::is_integral_v<V>) {
      if (!j.is_number_integer()) return ctx.Fail("expected an integer");
      const auto n = j.get<std::int64_t>();
      if (n < static_cast<std::int64_t>(std::numeric_limits<V>::lowest()) ||
          (n > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<V>::max())))
        return ctx.Fail("integer out of range");
    } else {
      if (!j.is_number()) return ctx.Fail("expected a number");
    }
    v = j.get<V>();
    return true;
  }
  static Json Write(const V& v) { return Json(v); }
  static void Copy(const V& s, V& d, const CloneMap&) { d = s; }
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
  static Json Write(const E& v) { return Json(static_cast<U>(v)); }
  static void Copy(const E& s, E& d, const CloneMap&) { d = s; }
};

template <int N, class V>
bool ReadFloats(const Json& j, V& v, LoadContext& ctx) {
  if (!j.is_array() || j.size() != N) return ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
  for (int i = 0; i < N; ++i) {
    if (!j[i].is_number()) return ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
    v[i] = j[i].template get<float>();
  }
  return true;
}

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4>>> {
  static bool Read(const Json& j, V& v, LoadContext& ctx) { return ReadFloats<V::length()>(j, v, ctx); }
  static Json Write(const V& v) {
    Json a = Json::array();
    for (int i = 0; i < V::length(); ++i) a.push_back(v[i]);
    return a;
  }
  static void Copy(const V& s, V& d, const CloneMap&) { d = s; }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quat> {
  static bool Read(const Json& j, Quat& q, LoadContext& ctx) {
    Vec3 e;
    if (!ReadFloats<3>(j, e, ctx)) return false;
    q = EulerToQuat(e);
    return true;
  }
  static Json Write(const Quat& q) { return FieldTraits<Vec3>::Write(QuatToEuler(q)); }
  static void Copy(const Quat& s, Quat& d, const CloneMap&) { d = s; }
};

template <class V>
struct FieldTraits<std::vector<V>> {
  static bool Read(const Json& j, std::vector<V>& v, LoadContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected an array");
    v.clear();
    v.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) v.emplace_back();
    for (std::size_t i = 0; i < j.size(); ++i) {
      LoadContext::Scope s(ctx, std::to_string(i));
      if (!FieldTraits<V>::Read(j[i], v[i], ctx)) return false;
    }
    return true;
  }
  static Json Write(const std::vector<V>& v) {
    Json a = Json::array();
    for (const V& e : v) a.push_back(FieldTraits<V>::Write(e));
    return a;
  }
  static void Copy(const std::vector<V>& s, std::vector<V>& d, const CloneMap& m) {
    d.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) FieldTraits<V>::Copy(s[i], d[i], m);
  }
};

// Plain data structs that describe their own fields.
template <class S>
struct FieldTraits<S, std::enable_if_t<Described<S> && !std::is_base_of_v<Object, S>>> {
  static bool Read(const Json& j, S& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object");
    return FieldTableOf<S>().Load(&v, j, ctx);
  }
  static Json Write(const S& v) { return FieldTableOf<S>().Dump(&v); }
  static void Copy(const S& s, S& d, const CloneMap& m) { FieldTableOf<S>().Copy(&s, &d, m); }
};

// Handles: {"ref": "Root/Child"} names an object of the same file (its
// first segment is a top object's name), {"template": "Prefabs/X"} another
// template's root; a component handle takes the first matching component.
SceneObject* ResolveObject(LoadContext& ctx, const Json& spec, std::string& error);
Object* FirstComponentWhere(SceneObject* object, bool (*match)(Object*));
Json DescribeReference(const Object* target);

template <class U>
struct FieldTraits<Handle<U>> {
  static bool Read(const Json& j, Handle<U>& v, LoadContext& ctx) {
    v = {};
    if (j.is_null()) return true;
    if (!j.is_object() || !(j.contains("ref") || j.contains("template")))
      return ctx.Fail("expected null, {\"ref\": path} or {\"template\": path}");
    ctx.deferred.push_back([&v, spec = j, at = ctx.Where(), &ctx] {
      std::string error;
      SceneObject* o = ResolveObject(ctx, spec, error);
      if (!o) return ctx.FailAt(at, error);
      if constexpr (std::is_same_v<U, SceneObject> || std::is_same_v<U, Object>) {
        v = Handle<U>(o);
      } else {
        Object* c = FirstComponentWhere(o, [](Object* x) { return dynamic_cast<U*>(x) != nullptr; });
        if (!c) return ctx.FailAt(at, "the referenced object has no component of the field's type");
        v = Handle<U>(dynamic_cast<U*>(c));
      }
      return true;
    });
    return true;
  }
  static Json Write(const Handle<U>& v) { return DescribeReference(v.Get()); }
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

inline bool FieldTable::Load(void* target, const Json& object, LoadContext& ctx,
                             std::initializer_list<std::string_view> skip) const {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool skipped = false;
    for (std::string_view s : skip) skipped |= (it.key() == s);
    if (skipped) continue;
    LoadContext::Scope s(ctx, it.key());
    const FieldOps* f = Find(it.key());
    if (!f) return ctx.Fail("unknown field \"" + it.key() + "\"");
    if (!f->load(target, it.value(), ctx)) return false;
  }
  return true;
}

inline Json FieldTable::Dump(const void* source) const {
  Json j = Json::object();
  for (const FieldOps& f : fields) j[f.name] = f.dump(source);
  return j;
}

}  // namespace tb
