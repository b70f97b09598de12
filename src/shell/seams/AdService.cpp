#include "shell/seams/AdService.hpp"

namespace Morwick::Shell {
namespace {
AdService* current = nullptr;
}

AdService* Ads() { return current; }
void SetAdService(AdService* service) { current = service; }

}  // namespace Morwick::Shell
