#pragma once
// Rays and planes live together in Plane.hpp; this name is kept for the code that asks for rays.
#include "engine/math/Plane.hpp"
