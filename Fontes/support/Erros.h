#pragma once

#include <stdexcept>
#include <string>

namespace versalto {

// Every failure of the system is an exception carrying its message text (Windows-1252).
// A user-level operation catches it and shows its fixed prefix followed by what().
class Falha : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that does not convert to the number or date asked for, with the platform's wording.
class FalhaConversao : public Falha {
 public:
  using Falha::Falha;
};

// A file that cannot be opened, read or written.
class FalhaArquivo : public Falha {
 public:
  using Falha::Falha;
};

// A source or parametrization file whose contents are not what its kind says.
class FalhaFormato : public Falha {
 public:
  using Falha::Falha;
};

}  // namespace versalto
