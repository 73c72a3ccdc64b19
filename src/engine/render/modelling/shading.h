#pragma once

#include <deque>

class Shape;
struct Mesh;

/// Works out the shapes' normals and makes one mesh of them. Corners that agree in everything share a vertex.
Mesh Shaded(const std::deque<Shape>& shapes);
