#pragma once

// The shape of a new layout.

// The objects of a layout, each with its panel and its row of fields.
inline constexpr int kObjectCount = 12;
// A new object's size in twips, and how many objects a row of the default
// arrangement holds along the client area's right edge.
inline constexpr double kDefaultObjectWidth = 615;
inline constexpr double kDefaultObjectHeight = 375;
inline constexpr int kObjectsPerRow = 6;
// The name every object starts with.
inline constexpr char kDefaultObjectName[] = "Object";
