#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/BirdData.h"
#include "data/BombData.h"
#include "data/Enums.h"
#include "data/HumanData.h"
#include "data/LocationData.h"

namespace brimble::data {

/// The authored records other than levels (those come from ConfigProvider::LoadLevel).
/// The cached accessors read each file once and keep the record, read-only, for the launch (in
/// the service context's engine::RecordCache); a required record that is missing or malformed
/// throws engine::ContentError.
class RecordLoader {
  public:
    static constexpr std::string_view StreetPath = "Config/Street";
    static constexpr std::string_view BombPath = "Config/Bomb";
    /// "Config/Birds/{0}" with the `Bird` name, e.g. Config/Birds/Seagull.
    static std::string BirdPath(Bird bird);
    /// "Config/Humans/{0}" with the `Human` name, e.g. Config/Humans/policewoman.
    static std::string HumanPath(Human kind);

    /// The bird's record read afresh from its path, or nothing when no record is there.
    static std::optional<BirdData> LoadBird(Bird bird);

    static const LocationData& Street();
    static const BombData& Bomb();
    /// The record of one pedestrian kind; its `type` must be that kind.
    static const HumanData& HumanRecord(Human kind);
    static const BirdData& BirdRecord(Bird bird);

    /// Loads every record the game needs (street, projectile, every kind, every bird, every
    /// level) so that a content defect surfaces at start-up; throws the first one found.
    static void CheckAll();
};

}  // namespace brimble::data
