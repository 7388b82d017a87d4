// The application icon, drawn as a scalable picture and kept in the program's Qt resources.
#include "resources/app_icon.h"

// The resource registration lives in a static library; naming it here keeps the linker from
// dropping it. It must be called outside any namespace.
static void RegisterTarvolaResources() {
  Q_INIT_RESOURCE(tarvola);
}

namespace tarvola {

QIcon ApplicationIcon() {
  RegisterTarvolaResources();
  return QIcon(kAppIconPath);
}

}  // namespace tarvola
