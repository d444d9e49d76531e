#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace brimble::engine {

/// One change to a user profile: a string, number or boolean attribute of a name, assigned a
/// value. The kind is the value's alternative.
struct UserProfileUpdate {
    std::string attribute;
    std::variant<std::string, double, bool> value;

    static UserProfileUpdate String(std::string attribute, std::string value) {
        return {std::move(attribute), std::move(value)};
    }
    static UserProfileUpdate Number(std::string attribute, double value) {
        return {std::move(attribute), value};
    }
    static UserProfileUpdate Boolean(std::string attribute, bool value) {
        return {std::move(attribute), value};
    }
};

/// A user profile as the app-metrics service takes it: built fresh, updates applied in order,
/// then reported (`MetricsClient::ReportUserProfile`).
class UserProfile {
  public:
    void Apply(UserProfileUpdate update) { _updates.push_back(std::move(update)); }
    const std::vector<UserProfileUpdate>& Updates() const { return _updates; }

  private:
    std::vector<UserProfileUpdate> _updates;
};

}  // namespace brimble::engine
