/*
 * Turns a content id into an obstacle kind and answers questions about kinds from one fixed table.
 * create passes the id on to setUp, which copies the matching row's type into the object, while
 * the static queries read the same table without an object. Row order matters, because
 * animatedIndex counts rows. The destroyed flag is per-object state that clone carries over with
 * the type.
 */
#include "world/Impediment.h"

namespace {

// The two flags are separate: type 13 is animated but not breakable, type 2 is neither.
struct ImpedimentKind {
  const char* id;
  int type;
  bool animated;
  bool breakable;
};

// Two ids share kind 22; no id gives 4, 17 or 18.
const ImpedimentKind kKinds[] = {
    {"e5a6b7e5-06b2-4d61-b939-725a5bca3716", 1, true, true},
    {"0def415e-2f2a-4e1d-89a8-1bb9669fbfe3", 2, false, false},
    {"a35ff3a8-e460-43a2-ad61-17210ed31150", 3, true, true},
    {"e254eecc-e73d-45c6-87e7-0fc776415357", 5, false, false},
    {"e040a3f2-c639-497a-bc7c-3beb305450d1", 6, false, false},
    {"b7d5127b-1f0c-44f2-a08e-3863ad7d4567", 7, false, false},
    {"2353ec85-bca8-483d-b4ca-f9d91f62ac04", 8, false, false},
    {"d6879b75-cf08-40c6-8187-af8af806b2c0", 9, false, false},
    {"a7890705-5bd4-4284-b70f-e1b18118a2e4", 10, false, false},
    {"81410090-0209-4c39-abb4-07f95a90c864", 11, true, true},
    {"c558e73c-f48e-4fe2-a962-873f89ab9bc9", 12, false, false},
    {"96aab205-35fd-4672-9cd8-9d1fa3edef0c", 13, true, false},
    {"3f9b1e42-f912-412f-951b-21916c01b217", 14, true, false},
    {"1403a0d1-8ec9-44c8-911d-6bd0b159c7d9", 15, true, false},
    {"6a4a7165-8501-4748-9964-7c9eef05dd2d", 16, false, false},
    {"a30b638d-ceb1-4b66-8538-25b7848c8d3e", 22, false, false},
    {"2db6d469-d7d3-431c-85f2-52875cc4e654", 19, false, false},
    {"1ea20f6f-11eb-4d3e-9256-1c41d8c50871", 20, false, false},
    {"b3978539-d0d1-4c28-8ba7-95b35ddb0aa7", 21, true, true},
    {"efa53b62-1190-43f5-bb43-5b3532d42d0a", 22, false, false},
    {"691cd6a6-473c-4155-845a-3355c22b6938", 23, true, false},
    {"f1f91df9-3454-408d-a515-33f5a3e310a5", 24, true, true},
    {"d45895e4-9b8b-4ebe-b976-26049dfc2e60", 25, false, false},
    {"6d35cac8-8af5-4726-9488-65bf4ed749fe", 26, true, true},
};

// The result points into the static table, so the caller must not free it; an unknown id gives
// null.
const ImpedimentKind* findKind(const std::string& id) {
  for (const ImpedimentKind& kind : kKinds) {
    if (id == kind.id) {
      return &kind;
    }
  }
  return nullptr;
}

}  // namespace

Impediment* Impediment::create(const std::string& id) {
  return engine::createWithSetUp<Impediment>(id);
}

bool Impediment::isAnimatedId(const std::string& id) {
  return animatedIndex(id) >= 0;
}

int Impediment::animatedIndex(const std::string& id) {
  // Counts the animated rows before the match, so the id of type 11 gives 2, after types 1 and 3.
  // A new animated row shifts the index of those below it, and kAnimatedCount has to follow.
  int index = 0;
  for (const ImpedimentKind& kind : kKinds) {
    if (id == kind.id) {
      return kind.animated ? index : -1;
    }
    index += kind.animated ? 1 : 0;
  }
  return -1;
}

bool Impediment::isBreakableType(int type) {
  for (const ImpedimentKind& kind : kKinds) {
    // The first row of a type decides; both rows of type 22 carry the same flags, so either would
    // do.
    if (kind.type == type) {
      return kind.breakable;
    }
  }
  return false;
}

Impediment::Impediment() {
  setGameObjectType(GameObjectType::Impediment);
}

GameObject* Impediment::clone() const {
  Impediment* copy = makeClone(*this);
  if (copy != nullptr) {
    copy->type_ = type_;
    copy->isDestroyed_ = isDestroyed_;
  }
  return copy;
}

int Impediment::getType() const {
  return type_;
}

void Impediment::setType(int type) {
  type_ = type;
}

bool Impediment::getIsDestroyed() const {
  return isDestroyed_;
}

void Impediment::setIsDestroyed(bool isDestroyed) {
  isDestroyed_ = isDestroyed;
}

bool Impediment::setUp(const std::string& id) {
  // An unknown id leaves type_ as it was, 0 on a new object, and setUp still reports success.
  if (const ImpedimentKind* kind = findKind(id)) {
    type_ = kind->type;
  }
  return true;
}
