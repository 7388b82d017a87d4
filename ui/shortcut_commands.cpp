// Shortcut commands: desktop entries written in one replacement and made executable; on Windows
// shell links written by the shell link object.
#include "ui/shortcut_commands.h"

#include "platform/qt/qt_text.h"
#include "platform/system/path_names.h"
#include "resources/app_texts.h"

#ifdef _WIN32
#include "platform/system/folders.h"

#include <algorithm>
#else
#include "desktop/desktop_entry.h"
#include "platform/system/atomic_file_write.h"

#include <filesystem>
#include <system_error>
#endif

namespace tarvola {
namespace {

// Appended to the shortcut's path in the notice that Save shows after success, on both platforms.
constexpr char kConfirmation[] = " に登録しました。";
#ifndef _WIN32
// The icon name that ShortcutEntryText writes into the desktop entry; a shell link carries only
// its target.
constexpr char kIconName[] = "tarvola";
#endif

// Converts the path's bytes with PathFromBytes and wraps them in double quotes, so a folder or
// file name with spaces reads as one unit inside an error message.
QString Quoted(const std::string& path) {
  return "\"" + PathFromBytes(path) + "\"";
}

}  // namespace

#ifdef _WIN32
ShortcutCommands::ShortcutCommands(MessageBoxes& messageBoxes, std::string executablePath,
                                   FolderLookup folderOf)
    : messageBoxes_(messageBoxes),
      executablePath_(std::move(executablePath)),
      folderOf_(std::move(folderOf)) {}
#else
ShortcutCommands::ShortcutCommands(MessageBoxes& messageBoxes, std::string executablePath,
                                   Environment environment)
    : messageBoxes_(messageBoxes),
      executablePath_(std::move(executablePath)),
      environment_(std::move(environment)) {}
#endif

// Prepares before asking: a missing executable path or an unknown desktop folder is reported in
// the error box and the question is never shown; Save runs only after Yes.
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

// Unlike the other two commands the question comes first, so the folder lookup and its possible
// error box follow a Yes.
void ShortcutCommands::RegisterInApplicationsMenu() {
  if (!messageBoxes_.Question(QStringLiteral("スタートメニューのプログラムに登録しますか？")))
    return;
  const std::optional<PreparedShortcut> shortcut = Prepare(Place::ApplicationsMenu);
  if (!shortcut) return;
  Save(*shortcut);
}

#ifdef _WIN32
// The applications menu maps to the Programs folder; entryText stays empty because the shell link
// is written from the executable path alone.
std::optional<ShortcutCommands::PreparedShortcut> ShortcutCommands::Prepare(Place place) {
  if (executablePath_.empty()) {
    messageBoxes_.Error(QStringLiteral("実行ファイルの場所がわかりません"));
    return std::nullopt;
  }
  const ShortcutFolder kind = place == Place::Desktop     ? ShortcutFolder::kDesktop
                              : place == Place::Autostart ? ShortcutFolder::kStartup
                                                          : ShortcutFolder::kPrograms;
  PreparedShortcut shortcut;
  shortcut.folder = folderOf_(kind);
  if (shortcut.folder.empty()) {
    messageBoxes_.Error(QStringLiteral("登録先のフォルダが見つかりません"));
    return std::nullopt;
  }
  // The link's file name is the application caption plus .lnk, so registering again in the same
  // folder targets the same file.
  shortcut.path = JoinedPath(shortcut.folder, std::string(AppCaption) + ".lnk");
  return shortcut;
}

void ShortcutCommands::Save(const PreparedShortcut& shortcut) {
  // A folder that does not exist yet is made now, after Yes.
  if (const std::optional<Failure> failure = CreateFolders(shortcut.folder)) {
    messageBoxes_.Error("フォルダ " + Quoted(shortcut.folder) + " を作成できません。" +
                        FromUtf8(failure->error.message()));
    return;
  }
  // The shell wants the target with the system's separators; Qt gives it with slashes.
  std::string target = executablePath_;
  // For example C:/Apps/tarvola.exe becomes C:\Apps\tarvola.exe; only this copy changes,
  // executablePath_ keeps its slashes.
  std::replace(target.begin(), target.end(), '/', '\\');
  if (const std::optional<Failure> failure = WriteShellLink(shortcut.path, target)) {
    messageBoxes_.Error(FromUtf8(CannotCreateFileMessage(shortcut.path, failure->error.message())));
    return;
  }
  messageBoxes_.Notice(PathFromBytes(shortcut.path) + FromUtf8(kConfirmation));
}
#else
std::optional<ShortcutCommands::PreparedShortcut> ShortcutCommands::Prepare(Place place) {
  if (executablePath_.empty()) {
    messageBoxes_.Error(QStringLiteral("実行ファイルの場所がわかりません"));
    return std::nullopt;
  }
  std::string folder;
  std::optional<Refusal> refusal;
  // Each folder function fills folder from the environment given to the constructor or returns a
  // Refusal whose message goes to the error box.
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
  // The entry text is built here, before any question, from the executable path, the caption and
  // the icon name; Save writes it unchanged.
  shortcut.entryText = ShortcutEntryText(executablePath_, AppCaption, kIconName);
  shortcut.path = JoinedPath(folder, std::string(AppCaption) + ".desktop");
  shortcut.folder = std::move(folder);
  return shortcut;
}

void ShortcutCommands::Save(const PreparedShortcut& shortcut) {
  namespace fs = std::filesystem;
  // A folder that does not exist yet (even the desktop on a fresh account) is made now, after Yes.
  std::error_code error;
  // create_directories sets no error when the folder already exists, so an existing folder passes
  // straight on.
  fs::create_directories(shortcut.folder, error);
  if (error) {
    messageBoxes_.Error("フォルダ " + Quoted(shortcut.folder) + " を作成できません。" +
                        FromUtf8(error.message()));
    return;
  }
  // An entry of the same name is replaced, so registering twice leaves one entry; on failure the
  // file path and the system's message go to the error box.
  if (const std::optional<Failure> failure =
          WriteFileAtomically(shortcut.path, shortcut.entryText)) {
    messageBoxes_.Error(FromUtf8(CannotCreateFileMessage(shortcut.path, failure->error.message())));
    return;
  }
  // Desktops start only entries marked executable from the desktop folder: execute permission
  // for everyone who may read the file.
  const fs::perms mode = fs::status(shortcut.path, error).permissions();
  // Owner execute is always added; group and others get it only where they can already read. For
  // example mode 0644 becomes 0755 and 0600 becomes 0700.
  fs::perms executable = fs::perms::owner_exec;
  if ((mode & fs::perms::group_read) != fs::perms::none) executable |= fs::perms::group_exec;
  if ((mode & fs::perms::others_read) != fs::perms::none) executable |= fs::perms::others_exec;
  // A failed status call leaves error set, so permissions is skipped and the error box below
  // reports it.
  if (!error) fs::permissions(shortcut.path, executable, fs::perm_options::add, error);
  if (error) {
    messageBoxes_.Error("ファイル " + Quoted(shortcut.path) + " を実行可能にできません。" +
                        FromUtf8(error.message()));
    return;
  }
  messageBoxes_.Notice(PathFromBytes(shortcut.path) + FromUtf8(kConfirmation));
}

#endif

}  // namespace tarvola
