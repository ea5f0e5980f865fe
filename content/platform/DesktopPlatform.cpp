#include "platform/DesktopPlatform.h"

#include "engine/device/CountryService.h"
#include "engine/device/JavaBridge.h"
#include "utility-library/DeviceData/CountryName.h"

namespace Content::DesktopPlatform {

using engine::JavaArgs;
using engine::JavaBridge;
using engine::JavaInstance;
using engine::JavaValue;
using engine::ScriptedJavaClass;
using OstrelCore::Utils::DeviceData::CountryName;

void Script() {
    JavaBridge::Register(ScriptedJavaClass("android.content.Context"));
    JavaBridge::Register(ScriptedJavaClass("android.app.Activity")
                             .WithField("context", JavaBridge::New("android.content.Context"))
                             .WithMethod("getApplicationContext",
                                         [](JavaInstance& self, const JavaArgs&) { return self.fields["context"]; }));
    JavaBridge::Register(ScriptedJavaClass(CountryName::PlayerClassName)
                             .WithStaticField("currentActivity", JavaBridge::New("android.app.Activity")));
    JavaBridge::Register(
        ScriptedJavaClass(CountryName::PluginName)
            .WithStaticMethod("getInstance", [](const JavaArgs&) { return JavaBridge::New(CountryName::PluginName); })
            .WithMethod("getCountry", [](JavaInstance&, const JavaArgs&) -> JavaValue {
                return engine::CountryService::DeviceCountryCode();
            }));
}

}  // namespace Content::DesktopPlatform
