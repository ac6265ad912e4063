// Choosing the dish. The shuffled bag and the place in it are stored, so that a pass outlasts a restart.

#include <fmt/format.h>

#include <charconv>
#include <numeric>

#include "engine/core/Log.h"
#include "game/delivery/OrderPhoneManager.h"
#include "platform/Preferences.h"

namespace courier {
namespace {

/// The entries of "2,0,3,1"; none unless there are exactly `count` of them and each is an index below it.
std::vector<int> ParseBag(std::string_view text, int count) {
    // For "2,0,3,1" and a count of 4 this gives {2, 0, 3, 1}. For a count of 5 it gives nothing,
    // so a changed catalogue size discards the stored bag.
    std::vector<int> bag;
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const char* const last = text.data() + comma;
        // The -1 also catches an empty entry and a number too large for an int: both leave index
        // untouched, although the end pointer may still match.
        int index = -1;
        const bool isNumber = std::from_chars(text.data() + start, last, index).ptr == last;
        if (!isNumber || index < 0 || index >= count) return {};
        bag.push_back(index);
        start = comma + 1;
    }
    if (std::ssize(bag) != count) return {};
    return bag;
}

void SaveBagPosition(int position) {
    Prefs().SetInt(OrderPhoneManager::PREF_BAG_POS, position);
    Prefs().Save();
}

}  // namespace

void OrderPhoneManager::GenerateNewOrderData() {
    if (orders.empty()) {
        Log::Warning("OrderPhoneManager: No orders set in inspector!");
        currentOrder_.reset();
        return;
    }
    currentOrder_ = useShuffleBag ? orders[GetNextOrderIndexFromBag()] : GetRandom().Pick(orders);
}

// Mends a negative position here, but leaves one past the end to GetNextOrderIndexFromBag, where
// it means that the bag is used up.
std::vector<int> OrderPhoneManager::EnsureBag() {
    std::vector<int> bag = ParseBag(Prefs().GetString(PREF_BAG), int(orders.size()));
    if (bag.empty()) return BuildNewBag();
    if (Prefs().GetInt(PREF_BAG_POS) < 0) SaveBagPosition(0);
    return bag;
}

std::vector<int> OrderPhoneManager::BuildNewBag() {
    std::vector<int> bag(orders.size());
    std::iota(bag.begin(), bag.end(), 0);
    // Swaps only move entries about, so each dish stays in the bag exactly once.
    for (int i = int(bag.size()) - 1; i > 0; --i) std::swap(bag[i], bag[GetRandom().Int(0, i)]);

    Prefs().SetString(PREF_BAG, fmt::format("{}", fmt::join(bag, ",")));
    SaveBagPosition(0);
    return bag;
}

// Needs a catalogue that is not empty, which GenerateNewOrderData checks first. With four dishes
// and a stored position of 3, it returns bag[3] and stores 4. The next call finds 4 at the end,
// shuffles a new bag, returns its first entry and stores 1.
int OrderPhoneManager::GetNextOrderIndexFromBag() {
    std::vector<int> bag = EnsureBag();
    int position = Prefs().GetInt(PREF_BAG_POS);
    if (position >= std::ssize(bag)) {
        bag = BuildNewBag();
        position = 0;
    }
    SaveBagPosition(position + 1);
    return bag[position];
}

}  // namespace courier
