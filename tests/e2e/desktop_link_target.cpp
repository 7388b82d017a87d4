// Helper of the Windows end-to-end scenarios, run under Wine: loads the shortcut Tarvola.lnk on
// the user's desktop through the shell link object and prints its path and its target, a line
// each (UTF-8); exit status 1 when there is no such shortcut to load.
#include "platform/system/shell_links.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

int main() {
  const std::string desktop = tarvola::ShortcutFolderPath(tarvola::ShortcutFolder::kDesktop);
  const std::string link = desktop + "\\Tarvola.lnk";
  const std::string target = desktop.empty() ? "" : tarvola::ReadShellLinkTarget(link);
  if (target.empty()) {
    std::fputs("no shortcut Tarvola.lnk on the desktop to load\n", stderr);
    return 1;
  }
  _setmode(_fileno(stdout), _O_BINARY);  // the bytes as they are, lines ended by LF
  const std::string lines = link + "\n" + target + "\n";
  std::fwrite(lines.data(), 1, lines.size(), stdout);
  return 0;
}
