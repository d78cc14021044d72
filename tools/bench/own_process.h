#pragma once

#include <functional>
#include <type_traits>

#include <boost/interprocess/anonymous_shared_memory.hpp>

// A forked process leaves no warm cache and no peak of memory behind for the next measurement.

namespace sous {

/// Waits for the end, and throws when the work did.
void RunInOwnProcess(const std::function<void()>& work);

template <class Work, class Result = std::invoke_result_t<Work>>
  requires std::is_trivially_copyable_v<Result>
Result GetFromOwnProcess(Work work) {
  const auto shared = boost::interprocess::anonymous_shared_memory(sizeof(Result));
  Result& result = *new (shared.get_address()) Result;
  RunInOwnProcess([&] { result = work(); });
  return result;
}

}  // namespace sous
