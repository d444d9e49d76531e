/*
 * Checks that the in-memory store keeps a type with each value and that the process-wide store
 * exists only while one is installed.
 */
#include <gtest/gtest.h>

#include "engine/core/ServiceNotInstalledError.h"
#include "engine/store/MemoryPreferenceStore.h"

using namespace brimble::engine;

TEST(MemoryPreferenceStoreTest, AValueReadAsTheOtherTypeIsAbsent) {
    MemoryPreferenceStore store;
    store.SetInt("n", 4);
    store.SetText("t", "four");
    EXPECT_EQ(store.GetInt("n", -1), 4);
    // A type mismatch acts like a missing key: the caller's fallback comes back and 4 is not
    // converted to text.
    EXPECT_EQ(store.GetText("n", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("t", -1), -1);
    EXPECT_EQ(store.GetText("t"), "four");
    EXPECT_EQ(store.GetText("missing"), "");
    EXPECT_EQ(store.TypeOf("n"), PreferenceType::Int);
    EXPECT_EQ(store.TypeOf("t"), PreferenceType::Text);
    EXPECT_EQ(store.TypeOf("missing"), std::nullopt);

    store.SetText("n", "now a text");  // a set replaces the type too
    EXPECT_EQ(store.TypeOf("n"), PreferenceType::Text);
    store.DeleteKey("n");
    // Deleting an absent key is harmless.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("n"));
    EXPECT_TRUE(store.Flush());
}

TEST(MemoryPreferenceStoreTest, InstanceIsTheInstalledStoreAndNeverAStandIn) {
    EXPECT_THROW(PreferenceStore::Instance(), ServiceNotInstalledError)
        << "nothing installed, nothing used";
    MemoryPreferenceStore mine;
    PreferenceStore::SetInstance(&mine);
    EXPECT_EQ(&PreferenceStore::Instance(), &mine);
    // The installed pointer refers to a local, so it is cleared before `mine` goes out of scope.
    PreferenceStore::SetInstance(nullptr);
    EXPECT_THROW(PreferenceStore::Instance(), ServiceNotInstalledError);
}
