#pragma once
// Private to the render module: the global shader values, by property id.
#include <memory>
#include <vector>
#include "engine/math/Math.hpp"

namespace Engine {
class Texture;
}

namespace Engine::Detail {

struct GlobalValue {
    int id = 0;
    Vector4 value{0.0f};
    std::shared_ptr<Texture> texture;
    bool isTexture = false;
};

std::vector<GlobalValue>& GlobalValues();
const GlobalValue* FindGlobal(int id);

}  // namespace Engine::Detail
