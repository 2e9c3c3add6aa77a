#pragma once

// Messages are built from literal pieces (many of them "..."_cp views) and values.

#include <initializer_list>
#include <string>
#include <string_view>

namespace versalto {

inline std::string Junta(std::initializer_list<std::string_view> partes) {
  std::size_t total = 0;
  for (std::string_view p : partes)
    total += p.size();
  std::string r;
  r.reserve(total);
  for (std::string_view p : partes)
    r.append(p);
  return r;
}

}  // namespace versalto
