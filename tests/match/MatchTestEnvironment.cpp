// Every match test reads the shipped assets unless it points the root elsewhere for itself.
#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"

namespace {

class ShippedAssets : public ::testing::Environment {
public:
    void SetUp() override { Engine::Assets::SetRoot(MORWICK_ASSETS); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ShippedAssets);

}  // namespace
