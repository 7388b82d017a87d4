// Windows only: shell links through CoCreateInstance(CLSID_ShellLink) with IShellLinkW and
// IPersistFile, the folders through SHGetKnownFolderPath. COM is set up for each call on the
// calling thread and released again, balanced with whatever the thread had done before.
#include "platform/system/shell_links.h"

#ifdef _WIN32

#include "platform/system/win32_text.h"

#include <windows.h>
// The shell headers need windows.h first.
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cerrno>

namespace tarvola {
namespace {

// CoInitializeEx gives S_OK or S_FALSE (already initialised in this mode), and each of them needs
// its own CoUninitialize. RPC_E_CHANGED_MODE, for a thread in another apartment mode, fails and
// must not be balanced, so the destructor checks the kept result.
class ComScope {
 public:
  ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  HRESULT result_;
};

// Holds a COM interface pointer and releases it at the end.
template <typename Interface>
class ComPointer {
 public:
  ComPointer() = default;
  ~ComPointer() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;

  Interface* operator->() const { return pointer_; }
  // The out-parameter for CoCreateInstance and QueryInterface. Call it only while the pointer is
  // still null, because the interface stored through it is the one the destructor releases.
  void** ReceiveVoid() { return reinterpret_cast<void**>(&pointer_); }

 private:
  Interface* pointer_ = nullptr;
};

// A Win32-facility HRESULT carries a Win32 error code. For example, 0x80070005 has facility 7 and
// code 5, and that code is mapped by ErrnoFromWin32. Every other HRESULT reports EIO.
std::optional<Failure> FailedWith(const char* step, HRESULT result) {
  const int error =
      HRESULT_FACILITY(result) == FACILITY_WIN32 ? ErrnoFromWin32(HRESULT_CODE(result)) : EIO;
  return Failure{step, std::error_code(error, std::generic_category())};
}

}  // namespace

std::string ShortcutFolderPath(ShortcutFolder folder) {
  // Any value other than kDesktop or kStartup selects the programs folder.
  const KNOWNFOLDERID& id = folder == ShortcutFolder::kDesktop   ? FOLDERID_Desktop
                            : folder == ShortcutFolder::kStartup ? FOLDERID_Startup
                                                                 : FOLDERID_Programs;
  wchar_t* path = nullptr;
  std::string result;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) result = Utf8FromWide(path);
  // The buffer must be freed even when the call fails, and CoTaskMemFree ignores a null pointer.
  CoTaskMemFree(path);
  return result;
}

std::optional<Failure> WriteShellLink(const std::string& linkPath, const std::string& targetPath) {
  // Declared before the interface pointers, so it is destroyed after them: both are released
  // before CoUninitialize.
  const ComScope com;
  ComPointer<IShellLinkW> link;
  HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                    link.ReceiveVoid());
  if (FAILED(result)) return FailedWith("create the shell link object", result);
  result = link->SetPath(WideFromUtf8(targetPath).c_str());
  if (FAILED(result)) return FailedWith("set the shortcut's target", result);
  ComPointer<IPersistFile> file;
  result = link->QueryInterface(IID_IPersistFile, file.ReceiveVoid());
  if (FAILED(result)) return FailedWith("create the shell link object", result);
  // FALSE keeps the link object from taking `linkPath` as its current file.
  result = file->Save(WideFromUtf8(linkPath).c_str(), FALSE);
  if (FAILED(result)) return FailedWith("save the shortcut", result);
  return std::nullopt;
}

std::string ReadShellLinkTarget(const std::string& linkPath) {
  const ComScope com;
  ComPointer<IShellLinkW> link;
  ComPointer<IPersistFile> file;
  // The calls short-circuit, so any failing step makes the result an empty string.
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.ReceiveVoid())) ||
      FAILED(link->QueryInterface(IID_IPersistFile, file.ReceiveVoid())) ||
      FAILED(file->Load(WideFromUtf8(linkPath).c_str(), STGM_READ))) {
    return {};
  }
  // Zero-filled, so the result is empty if nothing is written.
  wchar_t target[MAX_PATH] = {};
  // SLGP_RAWPATH gives the stored path without expanding environment strings.
  if (FAILED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) return {};
  return Utf8FromWide(target);
}

}  // namespace tarvola

#endif
