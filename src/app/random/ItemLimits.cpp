// How many copies of each item every room can give, from the rooms' design:
// every item comes once, but for item 5 of Level 8, picked up once and made
// once by the level's combination, which can be held twice at once. Kept apart from the rooms' code
// so that it checks it.
#include "app/random/RandomPlay.h"

namespace lockout {

namespace {

std::map<int, int> once(int first, int last, std::map<int, int> other = {}) {
  std::map<int, int> m;
  for (int id = first; id <= last; ++id) m[id] = 1;
  for (auto [id, n] : other) {
    if (n == 0)
      m.erase(id);
    else
      m[id] = n;
  }
  return m;
}

}  // namespace

const std::map<int, std::map<int, int>>& itemLimits() {
  static const std::map<int, std::map<int, int>> table = {
      {1, once(1, 4)},  {2, once(1, 3)},
      {3, once(1, 4)},  {4, once(1, 9)},
      {5, once(1, 8)},  {6, once(1, 6)},  // 2 to 5 pass between the slots and the bar, one of each
      {7, once(1, 6)},  {8, once(1, 7, {{4, 0}, {5, 2}})},  // no item 4; item 5 picked up and made
      {9, once(1, 9)},  {10, once(1, 10)},
      {11, once(1, 7)}, {12, once(1, 12)},  // item 3 comes back after its first combination only
      {13, once(1, 6)}, {14, once(1, 12)},
      {15, once(1, 9)},  // 3 and 4 pass between the pedestal's slots and the bar
  };
  return table;
}

const std::map<int, std::map<int, int>>& itemGifts() {
  static const std::map<int, std::map<int, int>> table = {
      {6, {{2, kComesBack}, {3, kComesBack}, {4, kComesBack}, {5, kComesBack}}},
      {8, {{5, 2}}},
      {12, {{3, 2}}},
      {15, {{3, kComesBack}, {4, kComesBack}}},
  };
  return table;
}

}  // namespace lockout
