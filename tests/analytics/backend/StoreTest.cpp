/*
 * Tests the client's database through its repositories and DAOs: what survives a restart, how keys
 * are given out, and what happens with damaged records, duplicates and a closed store. The fixture
 * opens a database in a temporary folder. Tests write through a repository, often call Reopen, and
 * then compare the models in memory with the rows in the tables. The two can differ on purpose, so
 * many tests check both.
 */
#include "analytics/backend/Repositories.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>

namespace {

using namespace Analytics::Backend;
using Engine::Core::LogType;

// The client's database in a temporary folder, reopened as the next run would.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    // Also used by Reopen, so it replaces the store and all three repositories. Initialize fills
    // the repositories from the tables and therefore has to follow the store's Open.
    void Open() {
        db_ = QarDocDbHelper::BuildDatabase(folder_.path(), 4);
        db_->Open();
        requests_ = std::make_shared<RequestRepository>(std::make_shared<Dao<RequestEntity>>(db_, EntityType::Requests));
        views_ = std::make_shared<ViewEventRepository>(std::make_shared<Dao<EventEntity>>(db_, EntityType::ViewEvents),
                                                       std::make_shared<SegmentDao>(db_, EntityType::ViewEventSegments));
        others_ = std::make_shared<NonViewEventRepository>(std::make_shared<Dao<EventEntity>>(db_, EntityType::NonViewEvents),
                                                           std::make_shared<SegmentDao>(db_, EntityType::NonViewEventSegments));
        requests_->Initialize();
        views_->Initialize();
        others_->Initialize();
    }

    // Dropping the repositories before closing the store throws away every model in memory, so
    // whatever a test sees afterwards was read from the file.
    void Reopen() {
        requests_.reset();
        views_.reset();
        others_.reset();
        db_->Close();
        Open();
    }

    // Counts what is in the table, whereas a repository's Count gives the models in memory.
    std::size_t Rows(EntityType table) { return db_->SelectAll(table).size(); }

    // Writes straight into the file, as a damaged or foreign database would hold it.
    void WriteRaw(const std::string& sql) {
        // Uses a second connection, past the store's own checks. Without an open transaction
        // SQLite commits each statement at once, so the rows are in the file when the test reopens
        // it.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db_->File().c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }

    // The key decides the kind: QarEventModel::ViewEvent makes a view event, other keys such as
    // "tap" a non-view event.
    static std::shared_ptr<QarEventModel> Event(const std::string& key, std::optional<Json> segmentation = std::nullopt) {
        return std::make_shared<QarEventModel>(key, segmentation, std::nullopt, std::nullopt, std::nullopt, "1.0", "Android");
    }

    static std::shared_ptr<QarRequestModel> Request(const std::string& url, std::optional<std::string> body = R"({"a":1})") {
        // A request with a body becomes a Post, one without a Get. The fixed time has a part of
        // 789 ms, so a store that kept only whole seconds would fail the comparison after a
        // restart.
        return std::make_shared<QarRequestModel>(body ? RequestType::Post : RequestType::Get, url, body,
                                                 std::chrono::sys_days(std::chrono::year(2026) / 5 / 6) + std::chrono::milliseconds(789));
    }

    TestSupport::TempDir folder_;
    TestSupport::LogRecorder log_;
    std::shared_ptr<QarDocDb> db_;
    std::shared_ptr<RequestRepository> requests_;
    std::shared_ptr<ViewEventRepository> views_;
    std::shared_ptr<NonViewEventRepository> others_;
};

TEST_F(StoreTest, TheDatabaseIsOneFileUnderThePersistentFolder) {
    // The 4 passed to BuildDatabase becomes part of the file name.
    EXPECT_EQ(db_->File(), folder_.path() / "qar-4.db");
    EXPECT_TRUE(std::filesystem::exists(db_->File()));
}

TEST_F(StoreTest, QueuedRequestsComeBackAfterARestartInOrderWithTheirKeys) {
    ASSERT_TRUE(requests_->Enqueue(Request("https://a.test/events")));
    ASSERT_TRUE(requests_->Enqueue(Request("https://a.test/o/sdk?", std::nullopt)));
    const std::int64_t firstKey = requests_->Models.front()->Id;
    Reopen();
    ASSERT_EQ(requests_->Count(), 2u);
    const QarRequestModel& post = *requests_->Models[0];
    EXPECT_EQ(post.Id, firstKey);
    EXPECT_EQ(post.RequestType, RequestType::Post);
    EXPECT_EQ(post.RequestUrl, "https://a.test/events");
    EXPECT_EQ(post.RequestData, R"({"a":1})");
    // Request gives every model the same fixed time, so a fresh one serves as the expected value
    // whatever its URL.
    EXPECT_EQ(post.RequestDateTime, Request("x")->RequestDateTime);
    EXPECT_EQ(requests_->Models[1]->RequestType, RequestType::Get);
    EXPECT_EQ(requests_->Models[1]->RequestData, std::nullopt);
    // Dequeue takes the oldest request and deletes its row as well, leaving one of the two.
    EXPECT_EQ(requests_->Dequeue()->RequestUrl, "https://a.test/events");
    EXPECT_EQ(Rows(EntityType::Requests), 1u);
}

// Requests, events and segments go to different tables but must draw from one sequence of keys,
// which also has to go on after a restart. Inserting a repeated key into the set reports false and
// fails at once.
TEST_F(StoreTest, KeysNeverRepeatAcrossTablesOrRuns) {
    std::set<std::int64_t> keys;
    for (int run = 0; run < 2; ++run) {
        for (int i = 0; i < 3; ++i) {
            auto request = Request("https://a.test/events");
            auto event = Event("tap", Json{{"i", i}});
            ASSERT_TRUE(requests_->Enqueue(request));
            ASSERT_TRUE(others_->Enqueue(event));
            // Enqueue writes the new key into the model it was given, so the key can be read from
            // the caller's pointer.
            EXPECT_TRUE(keys.insert(request->Id).second);
            EXPECT_TRUE(keys.insert(event->Id).second);
            EXPECT_TRUE(keys.insert(event->Segmentation->GetId()).second);
        }
        Reopen();
    }
    // Two runs of three rounds with three keys each.
    EXPECT_EQ(keys.size(), 18u);
}

TEST_F(StoreTest, EventsComeBackWithTheirSegmentations) {
    ASSERT_TRUE(views_->Enqueue(Event(QarEventModel::ViewEvent, Json{{"name", "main"}, {"visit", 1}})));
    ASSERT_TRUE(others_->Enqueue(Event("tap")));
    Reopen();
    ASSERT_EQ(views_->Count(), 1u);
    ASSERT_TRUE(views_->Models.front()->Segmentation);
    EXPECT_EQ(views_->Models.front()->Segmentation->ToString(), "name=main;visit=1");
    ASSERT_EQ(others_->Count(), 1u);
    // An event stored without a segmentation comes back without one, not with an empty one.
    EXPECT_FALSE(others_->Models.front()->Segmentation);

    // The dequeued event still has its segmentation, although only the event's own row is deleted.
    const auto dequeued = views_->Dequeue();
    ASSERT_TRUE(dequeued->Segmentation);
    EXPECT_EQ(Rows(EntityType::ViewEvents), 0u);
    EXPECT_EQ(Rows(EntityType::ViewEventSegments), 1u) << "the segment stays until Clear";
}

// The wrong kind is refused with false and leaves no row, while an empty key throws, since such an
// event fits neither repository.
TEST_F(StoreTest, EachEventRepositoryTakesOnlyItsKind) {
    EXPECT_FALSE(views_->Enqueue(Event("tap")));
    EXPECT_FALSE(others_->Enqueue(Event(QarEventModel::ViewEvent)));
    EXPECT_EQ(Rows(EntityType::ViewEvents) + Rows(EntityType::NonViewEvents), 0u);
    EXPECT_THROW(others_->Enqueue(Event("")), std::invalid_argument) << "an event must have a key";
    EXPECT_EQ(others_->Count(), 0u);
}

// Each event repository owns two tables, one for events and one for segments. Clear has to empty
// both of its own and leave the other pair alone.
TEST_F(StoreTest, ClearEmptiesOnlyItsOwnTables) {
    ASSERT_TRUE(views_->Enqueue(Event(QarEventModel::ViewEvent, Json{{"name", "main"}})));
    ASSERT_TRUE(others_->Enqueue(Event("tap", Json{{"n", 1}})));
    views_->Clear();
    EXPECT_EQ(Rows(EntityType::ViewEvents) + Rows(EntityType::ViewEventSegments), 0u);
    EXPECT_EQ(Rows(EntityType::NonViewEvents), 1u);
    EXPECT_EQ(Rows(EntityType::NonViewEventSegments), 1u);
    // Dequeue on an empty repository throws and doesn't return null, so callers have to check
    // Count first.
    EXPECT_THROW((void)views_->Dequeue(), std::out_of_range);
}

TEST_F(StoreTest, DamagedRecordsAreLoggedSkippedAndDeletedAndTheClientStillStarts) {
    ASSERT_TRUE(requests_->Enqueue(Request("https://a.test/first")));
    ASSERT_TRUE(requests_->Enqueue(Request("https://a.test/last")));
    ASSERT_TRUE(others_->Enqueue(Event("tap")));
    // Each row breaks at a different stage: text that isn't JSON, a valid outer document whose
    // inner text is cut off, an inner document with a request type of 9, an array in place of an
    // object, and an event without a key.
    WriteRaw("INSERT INTO \"Requests\" (Id, Document) VALUES (100000, 'not json'), (100001, '{\"Id\":1,\"Json\":\"{oops\"}'),"
             " (100002, '{\"Id\":2,\"Json\":\"{\\\"RequestType\\\":9,\\\"RequestUrl\\\":\\\"u\\\"}\"}'), (100003, '[1,2]');"
             "INSERT INTO \"NonViewEvents\" (Id, Document) VALUES (100004, '{\"Json\":\"{\\\"count\\\":1}\"}');");
    Reopen();
    // Of the six request rows the four damaged ones are dropped. The last good one still loads, so
    // a bad record doesn't end the reading of its table.
    ASSERT_EQ(requests_->Count(), 2u);
    EXPECT_EQ(requests_->Models.back()->RequestUrl, "https://a.test/last");
    EXPECT_EQ(others_->Count(), 1u);
    EXPECT_EQ(Rows(EntityType::Requests), 2u) << "the damaged records are gone";
    EXPECT_EQ(Rows(EntityType::NonViewEvents), 1u);
    EXPECT_TRUE(log_.Contains(LogType::Error, "Record 100000 of Requests can't be read"));
    EXPECT_TRUE(log_.Contains(LogType::Error, "Record 100004 of NonViewEvents"));
}

TEST_F(StoreTest, ValuesAreBoundSoOutsideTextIsStoredAsItStands) {
    // Pasted into a statement, the quote would close the text literal and the rest would run as
    // SQL. Bound as a value it is plain text, and the test uses it as URL, body, event name and
    // lookup key.
    const std::string hostile = "x'); DROP TABLE \"Requests\"; --";
    ASSERT_TRUE(requests_->Enqueue(Request("https://a.test/" + hostile, hostile)));
    auto dao = std::make_shared<EventNumberInSameSessionDao>(db_, EntityType::EventNumberInSameSessions);
    ASSERT_TRUE(dao->Save({dao->GenerateNewId(), hostile, 3}));
    Reopen();
    ASSERT_EQ(requests_->Count(), 1u);
    EXPECT_EQ(requests_->Models.front()->RequestData, hostile);
    // The first DAO was built on the store that Reopen closed, so the lookup needs a new one on
    // the current store.
    auto reopened = std::make_shared<EventNumberInSameSessionDao>(db_, EntityType::EventNumberInSameSessions);
    const auto found = reopened->GetByEventName(hostile);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Number, 3);
    EXPECT_FALSE(reopened->GetByEventName("x"));
}

// Save accepts a second record for the same owner, as only the key has to be unique. The lookup is
// where the duplicate is noticed, and it throws instead of picking one.
TEST_F(StoreTest, LookupsRefuseTwoRecordsForOneOwner) {
    SegmentDao segments(db_, EntityType::ViewEventSegments);
    ASSERT_TRUE(segments.Save({segments.GenerateNewId(), "{}", 42}));
    EXPECT_TRUE(segments.GetByEventId(42));
    ASSERT_TRUE(segments.Save({segments.GenerateNewId(), "{}", 42}));
    // The exception is caught by hand because EXPECT_THROW checks only the type, and the message
    // with its id and count is tested too.
    try {
        (void)segments.GetByEventId(42);
        FAIL() << "two segments for one event";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Only one or zero segment can be assigned to entity with id 42. 2 segments found.");
    }
    EventNumberInSameSessionDao numbers(db_, EntityType::EventNumberInSameSessions);
    ASSERT_TRUE(numbers.Save({numbers.GenerateNewId(), "tap", 1}));
    ASSERT_TRUE(numbers.Save({numbers.GenerateNewId(), "tap", 2}));
    EXPECT_THROW((void)numbers.GetByEventName("tap"), std::invalid_argument);
}

// Save only inserts and Update only replaces. The second Save fails on the taken key, and the
// Update of key + 1000 fails because no such row exists. One record holding the value 3 shows that
// neither refused call left anything behind.
TEST_F(StoreTest, UpdateReplacesByKeyAndSaveRefusesATakenKey) {
    Dao<ConfigEntity> configs(db_, EntityType::Configs);
    const std::int64_t key = configs.GenerateNewId();
    EXPECT_TRUE(configs.Save({key, R"({"a":1})"}));
    EXPECT_FALSE(configs.Save({key, R"({"a":2})"}));
    EXPECT_TRUE(configs.Update({key, R"({"a":3})"}));
    EXPECT_FALSE(configs.Update({key + 1000, "{}"}));
    const auto all = configs.LoadAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front().Json, R"({"a":3})");
}

// Two kinds of failure are told apart. Saving, loading and removing through a DAO report false,
// give an empty list or do nothing, while GenerateNewId and SelectAll throw StoreError because
// they have no result to give.
TEST_F(StoreTest, AClosedStoreFailsEveryCallCleanly) {
    ASSERT_TRUE(requests_->Enqueue(Request("https://a.test/kept")));
    db_->Close();
    EXPECT_FALSE(requests_->Enqueue(Request("https://a.test/after")));
    EXPECT_EQ(requests_->Count(), 2u) << "the refused request stays in memory for this run";
    EXPECT_TRUE(log_.Contains(LogType::Error, "Request entity save failed, entity: "));
    EXPECT_FALSE(log_.Contains(LogType::Error, "https://a.test/after")) << "no identifiers at the default level";
    // Takes the first request from memory although its row can't be deleted now. The row is still
    // there after the store is opened again below, so that request would be loaded by the next
    // run.
    EXPECT_NO_THROW((void)requests_->Dequeue());
    Dao<ConfigEntity> configs(db_, EntityType::Configs);
    EXPECT_FALSE(configs.Save({1, "{}"}));
    EXPECT_TRUE(configs.LoadAll().empty());
    EXPECT_NO_THROW(configs.RemoveAll());
    EXPECT_THROW((void)configs.GenerateNewId(), StoreError);
    EXPECT_THROW((void)db_->SelectAll(EntityType::Configs), StoreError);
    db_->Open();
    EXPECT_EQ(db_->SelectAll(EntityType::Requests).size(), 1u) << "the closed store changed nothing";
}

TEST_F(StoreTest, OnlyDeclaredTablesExist) {
    // The number 9 gives this database a file of its own next to the fixture's, which has all its
    // tables.
    QarDocDb bare(folder_.path(), 9);
    bare.DeclareTable(EntityType::Requests);
    bare.Open();
    EXPECT_THROW((void)bare.SelectAll(EntityType::Configs), StoreError);
    // Declaring a table is only allowed before Open, so a late one throws and isn't ignored.
    EXPECT_THROW(bare.DeclareTable(EntityType::Configs), StoreError) << "tables are declared before opening";
}

}  // namespace
