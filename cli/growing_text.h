// Text built up in one buffer that grows in place, for output of hundreds of megabytes.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace tarvola {

// Appends go to the end of one buffer grown with std::realloc, which moves the pages of a large
// buffer to their new place (mremap on Linux) instead of copying its bytes, so the text is never
// held twice while it grows. The text is handed over as a view, to be written where it lies.
class GrowingText {
 public:
  void Append(std::string_view text);
  std::string_view View() const { return {data_.get(), size_}; }

 private:
  struct Free {
    void operator()(char* data) const { std::free(data); }
  };
  std::unique_ptr<char, Free> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace tarvola
