#pragma once
// Interface rows bound one-to-one to values (scorers, squad players), grown on demand.
//
// `SetMembers` makes the active rows show exactly the given values: rows whose value is gone are cleared and
// deactivated, rows that still show a wanted value keep it, and each new value takes an inactive row or a
// newly built one. New rows become visible together, at the end. Rows stay in the list when deactivated;
// the list only grows, and the rows are never destroyed by the pool. Do not overlap two `SetMembers` on one
// pool: await one before starting the next.
#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utilities/IUnique.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Task.hpp"

namespace Morwick::Loaders {

/// A pooled row that shows one value; an inactive row shows none.
template <class T>
class IStaticPoolMember {
public:
    virtual ~IStaticPoolMember() = default;
    virtual bool IsActive() const = 0;
    virtual std::shared_ptr<T> Member() const = 0;  ///< The value shown, or null.
    virtual void MarkAsActive() = 0;
    virtual void MarkAsDeactive() = 0;
    /// Shows a value, or clears the row for null.
    virtual Engine::Task<> SetMember(std::shared_ptr<T> member) = 0;
};

template <class T, class ValueMember>
    requires std::derived_from<T, Engine::Component> && std::derived_from<T, IStaticPoolMember<ValueMember>> &&
             std::derived_from<ValueMember, Utilities::IUnique<ValueMember>>
class StaticPool {
public:
    using Value = std::shared_ptr<ValueMember>;

    /// `memberTemplate` is a template key whose object carries a `T`.
    StaticPool(std::string memberTemplate, Engine::Transform* parent, bool updateCurrentsWhenSet)
        : memberTemplate_(std::move(memberTemplate)), parent_(parent), updateCurrentsWhenSet_(updateCurrentsWhenSet) {}

    /// Appends a row unless the list holds it already.
    void Add(T* target) {
        if (target && !Contains(list_, target)) list_.emplace_back(target);
    }
    /// Takes a row off the list; the object stays in the scene.
    void Remove(T* target) {
        std::erase_if(list_, [target](const Engine::Ref<T>& member) { return member == target; });
    }
    const std::vector<Engine::Ref<T>>& Members() const { return list_; }

    /// An inactive row not in `except`, starting after the last one handed out; null when all are active.
    T* Get(std::span<T* const> except = {}) {
        candidates_.clear();
        for (const auto& member : list_) {
            if (member && std::find(except.begin(), except.end(), member.Get()) == except.end()) {
                candidates_.push_back(member.Get());
            }
        }
        for (size_t tries = 0; tries < candidates_.size(); ++tries) {
            step_ = (step_ + 1) % candidates_.size();
            if (!candidates_[step_]->IsActive()) return candidates_[step_];
        }
        return nullptr;
    }

    Engine::Task<> SetMembers(std::vector<Value> values);

private:
    static bool Contains(const std::vector<Engine::Ref<T>>& list, const T* target) {
        return std::any_of(list.begin(), list.end(), [target](const auto& member) { return member == target; });
    }
    static bool Shows(const T& member, const ValueMember& value) {
        const Value shown = member.Member();
        return shown && shown->IsSame(value);
    }
    T* ShownBy(const ValueMember& value) const {
        for (const auto& member : list_) {
            if (member && Shows(*member, value)) return member.Get();
        }
        return nullptr;
    }

    std::string memberTemplate_;
    Engine::Ref<Engine::Transform> parent_;
    bool updateCurrentsWhenSet_;
    std::vector<Engine::Ref<T>> list_;
    std::vector<T*> candidates_;
    size_t step_ = 0;
};

template <class T, class ValueMember>
    requires std::derived_from<T, Engine::Component> && std::derived_from<T, IStaticPoolMember<ValueMember>> &&
             std::derived_from<ValueMember, Utilities::IUnique<ValueMember>>
Engine::Task<> StaticPool<T, ValueMember>::SetMembers(std::vector<Value> values) {
    Engine::Log::Info("[StaticPool] SetMembers with count of: {}", values.size());
    if (std::find(values.begin(), values.end(), nullptr) != values.end()) {
        Engine::Log::Error("SetMembers has null value in values.");
    }
    std::erase(values, nullptr);
    auto wanted = [&values](const ValueMember& shown) {
        return std::any_of(values.begin(), values.end(), [&shown](const Value& value) { return shown.IsSame(*value); });
    };

    // Rows are held by handle across the awaits: a row destroyed meanwhile is skipped, never touched.
    const std::vector<Engine::Ref<T>> members = list_;
    for (const auto& member : members) {
        if (!member) continue;
        const Value shown = member->Member();
        if (!shown || wanted(*shown)) continue;
        co_await member->SetMember(nullptr);
        if (member) member->MarkAsDeactive();
    }
    if (updateCurrentsWhenSet_) {
        for (const Value& value : values) {
            if (Engine::Ref<T> member = ShownBy(*value)) co_await member->SetMember(value);
        }
    }

    std::vector<T*> willActivate;
    std::vector<Engine::Ref<T>> chosen;
    for (const Value& value : values) {
        if (ShownBy(*value)) continue;  // Shown already, or a repeat of a value placed just now.
        Engine::Ref<T> member = Get(willActivate);
        if (!member) {
            Engine::Ref<Engine::GameObject> row =
                co_await Engine::Templates::InstantiateAsync(memberTemplate_, parent_);
            if (!row || !row->GetComponent<T>()) {
                throw std::runtime_error("[StaticPool] the row template " + memberTemplate_ + " has no pooled member");
            }
            member = row->GetComponent<T>();
            list_.push_back(member);
        }
        co_await member->SetMember(value);
        if (member) {
            willActivate.push_back(member.Get());
            chosen.push_back(member);
        }
    }
    for (const auto& member : chosen) {
        if (member) member->MarkAsActive();
    }
}

}  // namespace Morwick::Loaders
