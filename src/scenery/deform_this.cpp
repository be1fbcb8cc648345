/*
 * Integrates a damped spring for each vertex: pushes change the velocities, and Update pulls the
 * vertices back towards their original places and hands the renderer a fresh mesh. The three
 * vertex lists run parallel to the mesh's vertices, so their sizes must match.
 */
#include "scenery/deform_this.h"

#include "engine/render/renderer.h"
#include "engine/time/clock.h"

namespace ondrevo {

void QVMeshDeformer::Started() {
  _renderer = GetObject().Get<Renderer>();
  for (const Vertex& vertex : _renderer->mesh->vertices) originalVertices.push_back(vertex.position);
  displacedVertices = originalVertices;
  vertexVelocities.assign(originalVertices.size(), Vec3(0));
}

void QVMeshDeformer::Update() {
  uniformScale = GetObject().LocalScale().x;
  // UpdateVertex divides by the scale.
  if (uniformScale == 0) return;
  // Works on a copy, so that others who share the mesh keep theirs unchanged.
  Mesh deformingMesh = *_renderer->mesh;
  for (size_t i = 0; i < displacedVertices.size(); ++i) {
    UpdateVertex(i);
    deformingMesh.vertices[i].position = displacedVertices[i];
  }
  deformingMesh.RecalculateNormals();
  _renderer->mesh = Share(std::move(deformingMesh));
}

void QVMeshDeformer::UpdateVertex(size_t i) {
  const float seconds = clock::Delta();
  // Velocities are kept in scaled units; the last line divides by the scale to get back to the
  // mesh's own.
  const Vec3 displacement = (displacedVertices[i] - originalVertices[i]) * uniformScale;
  vertexVelocities[i] -= displacement * (springForce * seconds);
  vertexVelocities[i] *= 1 - damping * seconds;
  displacedVertices[i] += vertexVelocities[i] * (seconds / uniformScale);
}

void QVMeshDeformer::AddDeformingForce(Vec3 point, float force) {
  const Vec3 localPoint = GetObject().ToLocal(point);
  for (size_t i = 0; i < displacedVertices.size(); ++i) AddForceToVertex(i, localPoint, force);
}

void QVMeshDeformer::AddForceToVertex(size_t i, Vec3 localPoint, float force) {
  const Vec3 away = (displacedVertices[i] - localPoint) * uniformScale;
  const float squared = glm::dot(away, away);
  // A vertex right at the point has no direction to go, and normalizing would divide by zero. At
  // distance 2 a force of 10 counts as 10 / (1 + 4) = 2.
  if (squared > 0) vertexVelocities[i] += glm::normalize(away) * (force / (1 + squared) * clock::Delta());
}

}  // namespace ondrevo
