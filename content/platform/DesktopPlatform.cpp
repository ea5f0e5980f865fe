/*
 * Registers scripted Java classes with the bridge, so that calls for the activity, its context, a
 * view intent or the country plug-in get answers without Android. An address travels in steps:
 * parse wraps it in a Uri object, the Intent keeps the action and that object, and startActivity
 * unwraps both and opens the address. The field names written by the constructors are the ones
 * startActivity reads, so they must change together. Context is registered before Activity, and
 * Activity before the player class, because each later script creates an instance of the earlier
 * class while it is being set up.
 */
#include "platform/DesktopPlatform.h"

#include "engine/device/AndroidJavaObject.h"
#include "engine/device/AndroidJavaException.h"
#include "engine/device/CountryService.h"
#include "engine/device/JavaBridge.h"
#include "engine/scene/Application.h"
#include "utility-library/DeviceData/CountryName.h"
#include "utility-library/InternetConnection/InternetChecker.h"

namespace Content::DesktopPlatform {

using engine::JavaArgs;
using engine::JavaBridge;
using engine::JavaInstance;
using engine::JavaValue;
using engine::ScriptedJavaClass;
using OstrelCore::Utils::DeviceData::CountryName;
using OstrelCore::Utils::InternetConnection::InternetChecker;

// Used both as the static field's value and in the check in startActivity, so an intent built from
// ACTION_VIEW passes it.
constexpr const char* kActionView = "android.intent.action.VIEW";

// The check answer is replaced only while the default URL is empty, so a server has to be set
// before this call to be used.
void Script() {
    // No check server on the desktop unless one was set: a reachable network counts as online.
    if (InternetChecker::DefaultUrl().empty()) InternetChecker::SetCheckAnswer([] { return true; });
    JavaBridge::Register(ScriptedJavaClass("android.content.Context"));
    // A view intent of an address, as the store page sends it.
    JavaBridge::Register(ScriptedJavaClass("android.net.Uri")
                             .WithStaticMethod("parse", [](const JavaArgs& args) {
                                 // Forwards its arguments to the constructor below, which stores
                                 // the first one as the address.
                                 return JavaBridge::New("android.net.Uri", args);
                             })
                             .WithConstructor([](JavaInstance& self, const JavaArgs& args) {
                                 self.fields["address"] = args.at(0);
                             }));
    JavaBridge::Register(ScriptedJavaClass("android.content.Intent")
                             .WithStaticField("ACTION_VIEW", std::string(kActionView))
                             .WithConstructor([](JavaInstance& self, const JavaArgs& args) {
                                 self.fields["action"] = args.at(0);
                                 // The data stays a Uri object, not text, which is why
                                 // startActivity unwraps twice: first the Uri, then its address.
                                 self.fields["data"] = args.at(1);
                             }));
    // The activity opens a view intent's address through the URL opener.
    JavaBridge::Register(ScriptedJavaClass("android.app.Activity")
                             .WithField("context", JavaBridge::New("android.content.Context"))
                             .WithMethod("getApplicationContext",
                                         [](JavaInstance& self, const JavaArgs&) { return self.fields["context"]; })
                             .WithMethod("startActivity", [](JavaInstance&, const JavaArgs& args) -> JavaValue {
                                 engine::AndroidJavaObject intent = engine::AndroidJavaObject::FromJavaValue(args.at(0));
                                 // The action is tested before the data is read, so an intent with
                                 // another action ends in the exception and opens nothing.
                                 if (intent.Get<std::string>("action") != kActionView)
                                     throw engine::AndroidJavaException(
                                         "android.content.ActivityNotFoundException: no activity for the intent");
                                 engine::AndroidJavaObject uri = intent.Get<engine::AndroidJavaObject>("data");
                                 engine::Application::OpenURL(uri.Get<std::string>("address"));
                                 return {};
                             }));
    JavaBridge::Register(ScriptedJavaClass(CountryName::PlayerClassName)
                             .WithStaticField("currentActivity", JavaBridge::New("android.app.Activity")));
    JavaBridge::Register(
        ScriptedJavaClass(CountryName::PluginName)
            .WithStaticMethod("getInstance", [](const JavaArgs&) { return JavaBridge::New(CountryName::PluginName); })
            .WithMethod("getCountry", [](JavaInstance&, const JavaArgs&) -> JavaValue {
                // The country is asked for at the time of the call, not when the script is
                // registered.
                return engine::CountryService::DeviceCountryCode();
            }));
}

}  // namespace Content::DesktopPlatform
