// Growing the text's buffer with realloc.
#include "cli/growing_text.h"

#include <algorithm>
#include <cstring>

namespace tarvola {

void GrowingText::Append(std::string_view text) {
  if (text.empty()) return;
  if (text.size() > capacity_ - size_) {
    constexpr std::size_t kFirstCapacity = 64 * 1024;
    const std::size_t capacity = std::max({size_ + text.size(), 2 * capacity_, kFirstCapacity});
    char* grown = static_cast<char*>(std::realloc(data_.get(), capacity));
    // Out of memory ends the program, as it does for any std::string of ours.
    if (grown == nullptr) std::abort();
    static_cast<void>(data_.release());
    data_.reset(grown);
    capacity_ = capacity;
  }
  std::memcpy(data_.get() + size_, text.data(), text.size());
  size_ += text.size();
}

}  // namespace tarvola
