#include "platform/assets/ogg_stream.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string_view>

#include <ogg/ogg.h>

namespace sous {
namespace {

/// A header of 27 bytes, 255 lacing values and 255 segments of 255 bytes.
constexpr std::uintmax_t kLongestPage = 27 + 255 + 255 * 255;

std::string ReadPart(const std::filesystem::path& file, std::uintmax_t from, std::uintmax_t size) {
  std::string bytes(size, '\0');
  std::ifstream input(file, std::ios::binary);
  input.seekg(static_cast<std::streamoff>(from));
  input.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(input.gcount(), 0)));
  return bytes;
}

/// The pages of some bytes, as libogg finds them.
class Pages {
 public:
  explicit Pages(std::string_view bytes) {
    ogg_sync_init(&sync);
    // libogg gives no buffer for nothing.
    if (bytes.empty()) return;
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
  }
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;
  ~Pages() { ogg_sync_clear(&sync); }

  /// Above 0 for a whole page where the last one ended, below 0 for bytes that were skipped to
  /// reach one, 0 when no whole page is left.
  long Next() { return ogg_sync_pageseek(&sync, &page); }
  const ogg_page& Page() const { return page; }
  bool IsUsedUp() const { return sync.returned == sync.fill; }

 private:
  ogg_sync_state sync{};
  ogg_page page{};
};

bool BeginsWithFirstPage(std::string_view head) {
  Pages pages(head);
  return pages.Next() > 0 && ogg_page_bos(&pages.Page()) != 0;
}

enum class Ending { Whole, CutShort, Followed };

/// The start of the tail may fall within a page, which is skipped.
Ending EndingOf(std::string_view tail) {
  Pages pages(tail);
  bool ended = false;
  bool followed = false;
  for (long found = pages.Next(); found != 0; found = pages.Next()) {
    const bool last = found > 0 && ogg_page_eos(&pages.Page()) != 0;
    followed = ended && !last;
    ended = ended || last;
  }
  if (!ended) return Ending::CutShort;
  return followed || !pages.IsUsedUp() ? Ending::Followed : Ending::Whole;
}

}  // namespace

std::optional<std::string> OggStreamFault(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = file_size(file, error);
  if (error) return error.message();
  if (!BeginsWithFirstPage(ReadPart(file, 0, std::min(size, kLongestPage)))) {
    return "it does not begin as an Ogg stream";
  }
  const std::uintmax_t tail = std::min(size, kLongestPage);
  switch (EndingOf(ReadPart(file, size - tail, tail))) {
    case Ending::CutShort: return "it is cut short";
    case Ending::Followed: return "something follows its end";
    case Ending::Whole: break;
  }
  return std::nullopt;
}

}  // namespace sous
