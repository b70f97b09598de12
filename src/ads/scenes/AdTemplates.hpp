#pragma once
// The app's persistent services as templates: "Ads/AdManager" (with its count-down panel and its
// "no ad" notice), "Ads/AppOpenHandler" and "Ads/AnalyticsManager". Each takes its settings from the
// configuration asset. A scene may carry them all; copies made after the first remove themselves.
#include "engine/scene/GameObject.hpp"

namespace Morwick::Ads {

/// Registers the three templates. Safe to call more than once.
void RegisterAdTemplates();

/// Builds the three services at the scene's root; for the scene that opens the app.
void AddAdServices();

/// The ad manager's object, built as the template does.
Engine::GameObject& BuildAdManager(Engine::Transform* parent = nullptr);

}  // namespace Morwick::Ads
