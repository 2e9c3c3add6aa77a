/*
 * Answers the platform questions from function-local statics that tests may fill: a set folder,
 * clock, host name or network flag takes precedence over the machine's answer, and an empty
 * function or nullopt gives the machine back. PastaPrograma tries, in order, the set folder,
 * VERSALTO_PASTA and the executable's location. Agora is read by AguardaSegundoSeguinte.
 */
#include "support/Plataforma.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <thread>

#include "support/PastasPrograma.h"

namespace versalto {

namespace {

// Function-local statics are built on first use, so callers in other translation units never see
// them before construction.
std::filesystem::path& PastaDefinida() {
  static std::filesystem::path pasta;
  return pasta;
}

std::function<DataHora()>& RelogioDefinido() {
  static std::function<DataHora()> relogio;
  return relogio;
}

std::optional<std::string>& NomeDefinido() {
  static std::optional<std::string> nome;
  return nome;
}

std::optional<bool>& RedeDefinida() {
  static std::optional<bool> presente;
  return presente;
}

DataHora AgoraDaMaquina() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  // localtime_r fills local time-zone fields; tm_year counts from 1900 and tm_mon from 0, hence
  // the two adjustments.
  localtime_r(&t, &tm);
  return DataHora{Data{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday},
                  Hora{tm.tm_hour, tm.tm_min, tm.tm_sec}};
}

}  // namespace

std::filesystem::path PastaPrograma() {
  if (!PastaDefinida().empty()) return PastaDefinida();
  if (const char* env = std::getenv("VERSALTO_PASTA"); env != nullptr && *env != '\0') {
    return std::filesystem::absolute(env).lexically_normal();
  }
  return PastaProgramaPadrao(DescreveExecutavel(PastaExecutavel()));
}

std::filesystem::path PastaExecutavel() {
  std::error_code erro;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", erro);
  if (erro) return std::filesystem::current_path();
  return exe.parent_path();
}

void DefinePastaPrograma(const std::filesystem::path& pasta) {
  // An empty path is stored as is, so DefinePastaPrograma({}) goes back to VERSALTO_PASTA and the
  // default.
  PastaDefinida() = pasta.empty() ? pasta : std::filesystem::absolute(pasta).lexically_normal();
}

std::string NomeComputador() {
  if (NomeDefinido()) return *NomeDefinido();
  char nome[256] = {};
  // One byte less is passed, so the zeroed last byte still ends the string if gethostname
  // truncates without a terminator.
  if (gethostname(nome, sizeof nome - 1) != 0) return "";
  std::string r(nome);
  // "estacao.local" becomes "estacao"; anything left longer is then cut to its first 15
  // characters.
  if (auto ponto = r.find('.'); ponto != std::string::npos) r.resize(ponto);
  if (r.size() > 15) r.resize(15);
  return r;
}

bool RedePresente() {
  if (RedeDefinida()) return *RedeDefinida();
  ifaddrs* lista = nullptr;
  // A failing getifaddrs counts as no network.
  if (getifaddrs(&lista) != 0) return false;
  bool presente = false;
  for (ifaddrs* i = lista; i != nullptr; i = i->ifa_next) {
    if ((i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK)) {
      presente = true;
      break;
    }
  }
  freeifaddrs(lista);
  return presente;
}

void DefineNomeComputador(std::optional<std::string> nome) {
  NomeDefinido() = std::move(nome);
}

void DefineRedePresente(std::optional<bool> presente) {
  RedeDefinida() = presente;
}

void GravacaoAlemDoLimiteFalha() {
  std::signal(SIGXFSZ, SIG_IGN);
}

std::size_t LimiteDescritores() {
  struct rlimit limite {};
  // If the limit cannot be read, 1024 is assumed; an unlimited one maps to the largest size_t.
  if (::getrlimit(RLIMIT_NOFILE, &limite) != 0) return 1024;
  if (limite.rlim_cur == RLIM_INFINITY) return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(limite.rlim_cur);
}

DataHora Agora() {
  return RelogioDefinido() ? RelogioDefinido()() : AgoraDaMaquina();
}

void DefineRelogio(std::function<DataHora()> relogio) {
  RelogioDefinido() = std::move(relogio);
}

DataHora SegundoSeguinte(const DataHora& instante) {
  using namespace std::chrono;
  // A seconds value of 59 becomes seconds{60}, which the sys_seconds sum carries into the next
  // minute, hour, day, month or year; floor<days> then splits the day back from the time of day.
  sys_days dia{year{instante.data.ano} / month{static_cast<unsigned>(instante.data.mes)} /
               day{static_cast<unsigned>(instante.data.dia)}};
  sys_seconds seguinte = dia + hours{instante.hora.hora} + minutes{instante.hora.minuto} +
                         seconds{instante.hora.segundo + 1};
  dia = floor<days>(seguinte);
  year_month_day ymd{dia};
  hh_mm_ss hora{seguinte - dia};
  return DataHora{
      Data{static_cast<int>(ymd.year()), static_cast<int>(unsigned{ymd.month()}),
           static_cast<int>(unsigned{ymd.day()})},
      Hora{static_cast<int>(hora.hours().count()), static_cast<int>(hora.minutes().count()),
           static_cast<int>(hora.seconds().count())}};
}

void AguardaSegundoSeguinte(const DataHora& instante) {
  // DataHora's defaulted <=> compares the date first, then the time, field by field, which orders
  // instants chronologically.
  while (Agora() <= instante) {
    if (RelogioDefinido()) continue;  // a test clock moves on each reading
    // The machine clock is polled every 20 ms, so the wait ends at most about that long after the
    // second turns.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace versalto
