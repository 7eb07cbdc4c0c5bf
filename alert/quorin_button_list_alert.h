#pragma once

// A ready-made alert for choosing among texts: pick one, pick any number, pick exactly n, or
// distribute n points over the entries. Its completion receives the chosen texts (and, when
// distributing, their points) in row order. Shown and owned like any alert.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "alert/quorin_alert.h"

namespace quorin_alert {

class QuorinButtonListAlert : public QuorinAlert {
public:
  /// 1 picks one (a tap answers and closes); 0 or less any number; 2 or more exactly that many.
  struct Pick {
    std::int64_t count;
  };
  /// The number of points to spread.
  struct Distribute {
    std::int64_t points;
  };
  using PickCompletion = std::function<void(const std::vector<std::string>&)>;
  using DistributeCompletion =
      std::function<void(const std::vector<std::string>&, const std::vector<std::int64_t>&)>;
  /// Earlier choices and their points, one integer per text.
  using Previous = std::pair<std::vector<std::string>, std::vector<std::int64_t>>;

  /// `previous` names the entries shown as chosen; without it nothing starts chosen.
  QuorinButtonListAlert(const std::string& title, const std::string& content, Pick pick,
                        std::vector<std::string> from, std::optional<std::vector<std::string>> previous,
                        std::optional<platform::graphics::Color> color, PickCompletion completion);
  /// A previous text without a matching integer starts not chosen.
  QuorinButtonListAlert(const std::string& title, const std::string& content, Distribute distribute,
                        std::vector<std::string> to, std::optional<Previous> previous,
                        std::optional<platform::graphics::Color> color, DistributeCompletion completion);
  /// A plain alert, without configuration.
  explicit QuorinButtonListAlert(platform::graphics::Rect frame);

  /// "Please make the appropriate amount of selections (<required>)." over this alert.
  void showValidationAlert(std::int64_t required);

private:
  void setUpCommon(std::size_t rows);
  void finishSetUp(const std::vector<bool>& startFlags, std::size_t rows,
                   std::optional<platform::graphics::Color> color);
  void setUpPickOne(std::vector<std::string> from, PickCompletion completion);
  void setUpPickMany(std::int64_t pick, std::vector<std::string> from, PickCompletion completion);
  void setUpDistribute(std::int64_t points, std::vector<std::string> to, DistributeCompletion completion);
  /// Runs `body` with this alert on a later turn of the main queue, unless the alert is gone.
  void later(std::function<void(QuorinButtonListAlert&)> body);
};

} // namespace quorin_alert
