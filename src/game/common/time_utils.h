#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/device/clock.h"
#include "engine/tasks/task.h"

namespace sous {

struct TimeUtils {
  struct WorldTimeApiResponse {
    std::optional<std::string> datetime;

    BOOST_DESCRIBE_CLASS(WorldTimeApiResponse, (), (datetime), (), ())
  };

  /// "MM/dd/yyyy HH:mm:ss".
  static std::string GetDateTimeString(DateTime time);
  /// Reads exactly that form. For any other text it is false and leaves `time` alone.
  static bool ParseDateTime(std::string_view text, DateTime& time);

  // Whole units between the local time now and a local time, cut toward zero.

  static int ToDaysFromNow(DateTime later);
  static int ToSecondsFromNow(DateTime later);
  static int ToDaysFromDate(DateTime earlier);
  static int ToSecondsFromDate(DateTime earlier);

  static int MinutesToSeconds(int minutes);
  static int HoursToSeconds(int hours);
  static int DaysToSeconds(int days);
  static int WeeksToSeconds(int weeks);

  /// The `datetime` of a time server's answer; none when anything goes wrong.
  static Task<std::optional<std::string>> GetOnlineTime(std::string address);
  /// The server's time, or else the device's.
  static Task<DateTime> GetDateUTCNow(std::string address);
};

}  // namespace sous
