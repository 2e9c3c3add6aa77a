#pragma once

// The hidden temporary files every file of the system is written to before it gets its name.
// Their names are short whatever the target's name, and say who made them:
// ".Versalto_<computer>_<process>_XXXXXX.tmp", and each is locked while its run holds it open. A
// run killed before it could clean up (SIGKILL, power loss) leaves unlocked files the next run
// in the same folder recognises and removes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace versalto {

// Creates an empty hidden temporary file in `pasta`, open for writing (and closed on exec), and
// locked (flock) for as long as the descriptor is open: keep it open until the file has its
// name. Returns the descriptor and sets `caminho`, or -1 with errno set.
int CriaTemporario(const std::filesystem::path& pasta, std::filesystem::path& caminho);

struct DonoTemporario {
  std::string computador;
  long processo = 0;
};

// Who made a temporary of this name; nullopt when the name is not one of ours.
std::optional<DonoTemporario> DonoDoTemporario(std::string_view nome);

// Removes the temporaries of `pasta` that nobody will name any more: never one whose lock a run
// holds; of the others, those made on this computer by a process that is gone, and those of
// another computer left unchanged for a day (its processes cannot be asked, and a shared
// folder may not show its locks). A temporary whose process still runs here is kept. Nothing
// else is touched, and nothing fails: a file another run removes first is simply gone.
void RemoveTemporariosAbandonados(const std::filesystem::path& pasta) noexcept;

}  // namespace versalto
