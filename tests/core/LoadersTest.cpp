/*
 * Checks scene loading, the loader that keeps one instance, and two kinds of pool. Loads and row
 * changes are tasks that need frames to complete, so a test starts a task, looks at the state
 * halfway, and then runs frames until it is done. The fixture registers the templates by name, and
 * loaders and pools make their copies from those names. One pool hands out its copies in turn
 * whatever their state, while the other looks at whether a row is active and which player it
 * shows.
 */
#include "CoreTestSupport.hpp"
#include "core/database/PlayerEntry.hpp"
#include "core/loaders/Pool.hpp"
#include "core/loaders/SceneLoader.hpp"
#include "core/loaders/SingleAssetLoader.hpp"
#include "core/loaders/StaticPool.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/task/Waits.hpp"

using namespace Morwick::Loaders;
using Morwick::Database::PlayerEntry;

namespace {

/// A squad row: shows one player, and takes a frame to do it, as a row loading a picture would.
struct Row : Engine::Component, IStaticPoolMember<PlayerEntry> {
    std::shared_ptr<PlayerEntry> shown;
    // Set by the pool through the two Mark calls; a test also writes it directly to make a row
    // look taken.
    bool active = false;
    // Counts finished SetMember calls, which shows whether a row was left alone or set again.
    int sets = 0;
    bool IsActive() const override { return active; }
    std::shared_ptr<PlayerEntry> Member() const override { return shown; }
    void MarkAsActive() override { active = true; }
    void MarkAsDeactive() override { active = false; }
    Engine::Task<> SetMember(std::shared_ptr<PlayerEntry> member) override {
        // Holds the task back for a frame, so that a test can look at the pool between start and
        // end. The player is taken by value and therefore stays alive across the wait.
        co_await Engine::NextFrame();
        shown = std::move(member);
        ++sets;
    }
};

class LoadersTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Engine::Templates::Register("Bundle", [](Engine::Transform* parent) -> Engine::GameObject& {
            return Engine::GameObject::Create("Bundle", parent);
        });
        Engine::Templates::Register("Row", [](Engine::Transform* parent) -> Engine::GameObject& {
            auto& object = Engine::GameObject::Create("Row", parent);
            object.AddComponent<Row>();
            return object;
        });
    }
    // Counts living objects of exactly this name. Destroyed ones are left out, so the count is
    // right straight after an unload, without running a frame.
    static int Live(std::string_view name) {
        int count = 0;
        for (Engine::GameObject* object : Engine::World::Objects())
            count += object->IsAlive() && object->Name() == name;
        return count;
    }
    static void Finish(Engine::Task<>& task) {
        for (int i = 0; i < 20 && !task.Done(); ++i) Frames(1);
        // A task still unfinished after 20 frames fails here. The assertion leaves only this
        // helper, and the calling test carries on.
        ASSERT_TRUE(task.Done());
        // Called by hand in the place of co_await, because a test body is not a coroutine.
        task.await_resume();
    }
    static std::shared_ptr<PlayerEntry> Player(const char* name) {
        auto player = std::make_shared<PlayerEntry>();
        player->Name = name;
        return player;
    }
};

TEST_F(LoadersTest, TheDefaultSceneReplacesTheSceneAFrameLater) {
    Engine::World::RegisterScene("Entry", [] { Engine::GameObject::Create("entry object"); });
    Engine::World::LoadSceneNow("Entry");
    Engine::Task<> load = SceneLoader::LoadDefaultScene();
    EXPECT_FALSE(load.Done());
    EXPECT_EQ(Live("entry object"), 1);
    Frames(1);
    EXPECT_TRUE(load.Done());
    EXPECT_EQ(Engine::World::ActiveScene(), "DefaultScene");
    EXPECT_EQ(Live("entry object"), 0);
}

TEST_F(LoadersTest, ASingleAssetLoaderKeepsOneInstance) {
    SingleAssetLoader loader;
    loader.templateKey = "Bundle";
    Engine::Task<> first = loader.Load();
    Engine::Task<> second = loader.Load();
    EXPECT_TRUE(loader.isLoading());
    // Done means here that this call had nothing to do, not that the instance exists; only the
    // first task tells that.
    EXPECT_TRUE(second.Done()) << "a load while one runs completes at once";
    Finish(first);
    EXPECT_FALSE(loader.isLoading());
    EXPECT_EQ(Live("Bundle"), 1);

    loader.Unload();
    EXPECT_EQ(loader.CurrentInstantiated(), nullptr);
    EXPECT_EQ(Live("Bundle"), 0);
    // Unloading with nothing loaded has to be harmless and must leave the loader fit for the load
    // below.
    loader.Unload();

    Engine::Task<> again = loader.Load();
    Finish(again);
    EXPECT_EQ(Live("Bundle"), 1);
    ASSERT_NE(loader.CurrentInstantiated(), nullptr);
    EXPECT_EQ(loader.CurrentInstantiated()->GetTransform().Parent(), nullptr) << "at the root of the scene";
}

TEST_F(LoadersTest, APoolHandsOutItsCopiesInTurn) {
    auto& holder = Engine::GameObject::Create("holder");
    Pool<Row> pool("Row", &holder.GetTransform(), 3);
    ASSERT_EQ(pool.size(), 3);
    const auto& copies = pool.Members();
    EXPECT_EQ(copies[0]->Owner().Name(), "Row");
    EXPECT_EQ(copies[0]->GetTransform().Parent(), &holder.GetTransform());
    std::vector<Row*> got;
    // Three copies and four calls: the fourth wraps round to copies[0]. The next in turn would be
    // copies[1], so it takes the Reset below to get copies[0] again.
    for (int i = 0; i < 4; ++i) got.push_back(pool.Get());
    EXPECT_EQ(got, (std::vector<Row*>{copies[0].Get(), copies[1].Get(), copies[2].Get(), copies[0].Get()}));
    pool.Reset();
    EXPECT_EQ(pool.Get(), copies[0].Get());
}

TEST_F(LoadersTest, StaticPoolGetSkipsActiveRowsAndSpreadsOverTheRest) {
    StaticPool<Row, PlayerEntry> pool("Row", nullptr, false);
    std::vector<Row*> rows;
    for (const char* name : {"A", "B", "C"}) {
        rows.push_back(&Engine::GameObject::Create(name).AddComponent<Row>());
        pool.Add(rows.back());
    }
    pool.Add(rows[0]);
    EXPECT_EQ(pool.Members().size(), 3u) << "no row twice";
    rows[0]->active = true;
    // With A active, B and C take turns, and the third call comes back to B.
    EXPECT_EQ(pool.Get(), rows[1]);
    EXPECT_EQ(pool.Get(), rows[2]);
    EXPECT_EQ(pool.Get(), rows[1]);
    for (Row* row : rows) row->active = true;
    // With every row active there is nothing to hand out, so callers of Get have to expect null.
    EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(LoadersTest, SetMembersShowsExactlyTheValuesReusingFreedRows) {
    auto& parent = Engine::GameObject::Create("list");
    StaticPool<Row, PlayerEntry> pool("Row", &parent.GetTransform(), false);
    auto x = Player("X"), y = Player("Y"), z = Player("Z");
    // Compares pointers, not names, and gives null if no row shows the player.
    auto shownBy = [&pool](const std::shared_ptr<PlayerEntry>& player) -> Row* {
        for (const auto& row : pool.Members()) {
            if (row->shown == player) return row.Get();
        }
        return nullptr;
    };

    Engine::Task<> first = pool.SetMembers({x, y, y});
    Frames(1);
    EXPECT_FALSE(first.Done());
    for (const auto& row : pool.Members()) EXPECT_FALSE(row->active) << "rows appear together, at the end";
    Finish(first);
    ASSERT_EQ(pool.Members().size(), 2u) << "a value given twice gets one row";
    EXPECT_TRUE(shownBy(x)->active && shownBy(y)->active);

    // Both rows are remembered to tell reuse from a new row. Going from {x, y} to {y, z} keeps Y's
    // row and frees X's for Z, so two rows are still enough.
    Row* xRow = shownBy(x);
    Row* yRow = shownBy(y);
    Engine::Task<> second = pool.SetMembers({y, z});
    Finish(second);
    EXPECT_EQ(pool.Members().size(), 2u);
    EXPECT_EQ(shownBy(y), yRow);
    EXPECT_EQ(yRow->sets, 1) << "kept as it was";
    EXPECT_EQ(shownBy(z), xRow) << "X's freed row shows Z";
    EXPECT_TRUE(xRow->active);

    Engine::Task<> none = pool.SetMembers({});
    Finish(none);
    // The rows stay in the pool, inactive and empty. Within Row only SetMember changes the shown
    // player, so an empty row has been given a null one.
    for (const auto& row : pool.Members()) EXPECT_TRUE(!row->active && !row->shown);
}

}  // namespace
