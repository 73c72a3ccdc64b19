#pragma once

class Shape;
struct Mesh;

/// Works out a shape's normals and appends it to the mesh. Corners that agree in everything share a vertex.
void AppendShaded(const Shape& shape, Mesh& mesh);
