/*
 * Rebuilds the target mesh by reading the source into static scratch lists, then writing each UV
 * channel from the list its Coord selects. Since all generators share those lists, two Generate
 * calls must not overlap, and GetCoords reflects whichever source was read last.
 */
#include "foundation/UVGenerator.h"

#include "foundation/UtilMesh.h"

std::vector<tb::BoneWeight> UVGenerator::boneWeights;
std::vector<tb::Color32> UVGenerator::colors;
std::vector<tb::Vec3> UVGenerator::positions, UVGenerator::normals;
std::vector<tb::Vec4> UVGenerator::tangents, UVGenerator::coords0, UVGenerator::coords1, UVGenerator::coords2,
    UVGenerator::coords3, UVGenerator::coordsNone;
std::vector<int> UVGenerator::indices;

const std::vector<tb::Vec4>& UVGenerator::GetCoords(Coord coord) {
  switch (coord) {
    case Coord::First:
      return coords0;
    case Coord::Second:
      return coords1;
    case Coord::Third:
      return coords2;
    case Coord::Fourth:
      return coords3;
    case Coord::None:
      break;
  }
  return coordsNone;
}

std::shared_ptr<tb::Mesh> UVGenerator::Generate() {
  if (!source) return mesh;
  if (!mesh) mesh = std::make_shared<tb::Mesh>();
  // The mesh is reused, so old content has to go first; anyone holding an earlier result sees it
  // change too.
  mesh->Clear();
  mesh->name = source->name + " (Copied Coords)";
  mesh->set_bindposes(source->bindposes());
  mesh->set_bounds(source->bounds());
  mesh->set_subMeshCount(source->subMeshCount());

  boneWeights = source->boneWeights();
  colors = source->colors32();
  normals = source->normals();
  tangents = source->tangents();
  coords0 = source->GetUVs(0);
  coords1 = source->GetUVs(1);
  coords2 = source->GetUVs(2);
  coords3 = source->GetUVs(3);
  positions = source->vertices();
  // Vertices go in before the triangles whose indices refer to them.
  mesh->set_vertices(positions);
  for (int subMesh = 0; subMesh < source->subMeshCount(); ++subMesh) {
    indices = source->GetTriangles(subMesh);
    mesh->SetTriangles(indices, subMesh);
  }

  mesh->set_boneWeights(boneWeights);
  mesh->set_colors32(colors);
  mesh->set_normals(normals);
  mesh->set_tangents(tangents);
  // With the default choices, channel 0 receives the source's channel 1, and the other three get
  // coordsNone, which Generate does not fill.
  mesh->SetUVs(0, GetCoords(first));
  mesh->SetUVs(1, GetCoords(second));
  mesh->SetUVs(2, GetCoords(third));
  mesh->SetUVs(3, GetCoords(fourth));
  if (source->blendShapeCount() > 0) UtilMesh::_CopyBlendShapes(*source, *mesh);
  return mesh;
}
