// Shortcut commands: desktop entries written in one replacement and made executable.
#include "ui/shortcut_commands.h"

#include "desktop/desktop_entry.h"
#include "platform/qt/qt_text.h"
#include "platform/system/atomic_file_write.h"
#include "platform/system/path_names.h"
#include "resources/app_texts.h"

#include <filesystem>
#include <system_error>

namespace tarvola {
namespace {

constexpr char kConfirmation[] = " に登録しました。";
constexpr char kIconName[] = "tarvola";

QString Quoted(const std::string& path) {
  return "\"" + PathFromBytes(path) + "\"";
}

}  // namespace

ShortcutCommands::ShortcutCommands(MessageBoxes& messageBoxes, std::string executablePath,
                                   Environment environment)
    : messageBoxes_(messageBoxes),
      executablePath_(std::move(executablePath)),
      environment_(std::move(environment)) {}

void ShortcutCommands::RegisterOnDesktop() {
  const std::optional<PreparedShortcut> shortcut = Prepare(Place::Desktop);
  if (!shortcut || !messageBoxes_.Question(QStringLiteral("デスクトップに登録しますか？"))) return;
  Save(*shortcut);
}

void ShortcutCommands::RegisterForAutostart() {
  const std::optional<PreparedShortcut> shortcut = Prepare(Place::Autostart);
  if (!shortcut ||
      !messageBoxes_.Question(QStringLiteral("スタートアップ（自動起動）に登録しますか？")))
    return;
  Save(*shortcut);
}

void ShortcutCommands::RegisterInApplicationsMenu() {
  if (!messageBoxes_.Question(QStringLiteral("スタートメニューのプログラムに登録しますか？")))
    return;
  const std::optional<PreparedShortcut> shortcut = Prepare(Place::ApplicationsMenu);
  if (!shortcut) return;
  Save(*shortcut);
}

std::optional<ShortcutCommands::PreparedShortcut> ShortcutCommands::Prepare(Place place) {
  if (executablePath_.empty()) {
    messageBoxes_.Error(QStringLiteral("実行ファイルの場所がわかりません"));
    return std::nullopt;
  }
  std::string folder;
  std::optional<Refusal> refusal;
  switch (place) {
    case Place::Desktop:
      refusal = DesktopFolder(environment_, folder);
      break;
    case Place::Autostart:
      refusal = AutostartFolder(environment_, folder);
      break;
    case Place::ApplicationsMenu:
      refusal = ApplicationsFolder(environment_, folder);
      break;
  }
  if (refusal) {
    messageBoxes_.Error(FromUtf8(refusal->message));
    return std::nullopt;
  }
  PreparedShortcut shortcut;
  shortcut.entryText = ShortcutEntryText(executablePath_, AppCaption, kIconName);
  shortcut.path = JoinedPath(folder, std::string(AppCaption) + ".desktop");
  shortcut.folder = std::move(folder);
  return shortcut;
}

void ShortcutCommands::Save(const PreparedShortcut& shortcut) {
  namespace fs = std::filesystem;
  // A folder that does not exist yet (even the desktop on a fresh account) is made now, after Yes.
  std::error_code error;
  fs::create_directories(shortcut.folder, error);
  if (error) {
    messageBoxes_.Error("フォルダ " + Quoted(shortcut.folder) + " を作成できません。" +
                        FromUtf8(error.message()));
    return;
  }
  if (const std::optional<Failure> failure =
          WriteFileAtomically(shortcut.path, shortcut.entryText)) {
    messageBoxes_.Error(FromUtf8(CannotCreateFileMessage(shortcut.path, failure->error.message())));
    return;
  }
  // Desktops start only entries marked executable from the desktop folder: execute permission
  // for everyone who may read the file.
  const fs::perms mode = fs::status(shortcut.path, error).permissions();
  fs::perms executable = fs::perms::owner_exec;
  if ((mode & fs::perms::group_read) != fs::perms::none) executable |= fs::perms::group_exec;
  if ((mode & fs::perms::others_read) != fs::perms::none) executable |= fs::perms::others_exec;
  if (!error) fs::permissions(shortcut.path, executable, fs::perm_options::add, error);
  if (error) {
    messageBoxes_.Error("ファイル " + Quoted(shortcut.path) + " を実行可能にできません。" +
                        FromUtf8(error.message()));
    return;
  }
  messageBoxes_.Notice(PathFromBytes(shortcut.path) + FromUtf8(kConfirmation));
}

}  // namespace tarvola
