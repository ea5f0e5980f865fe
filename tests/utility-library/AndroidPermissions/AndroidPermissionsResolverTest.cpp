/*
 * Runs the permissions resolver against a scripted Android: Permission plays the system's answers,
 * and registered Java classes record dialogs and started activities. A resolver placed in the
 * scene starts in the next frame, asks for critical permissions one by one and polls for grants,
 * while the outcome of a request is read about a second later. A decline shows a dialog whose
 * button asks again or opens the settings page. Tests step frames between these stages, where 6
 * frames are about 0.1 s and 60 about one second. Singletons, focus, resources and Java classes
 * are static, so set-up and clean-up matter.
 */
#include "utility-library/AndroidPermissions/AndroidPermissionsResolver.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/device/AndroidJavaProxy.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/Permission.h"
#include "engine/device/Resources.h"
#include "engine/localization/LanguageSource.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/Text.h"
#include "utility-library/AndroidPermissions/DemoPermission.h"
#include "utility-library/DeviceData/AndroidPlayer.h"

namespace OstrelCore::Utils::AndroidPermissions {
namespace {

using engine::JavaArgs;
using engine::JavaBridge;
using engine::JavaCast;
using engine::JavaInstance;
using engine::JavaValue;
using engine::LogType;
using engine::Permission;
using engine::PermissionAnswer;
using engine::ScriptedJavaClass;

// These names are the keys for scripted answers and also appear inside the expected log lines.
const std::string Camera = "android.permission.CAMERA";
const std::string Microphone = "android.permission.RECORD_AUDIO";

// A copy of the dialog as it stood when shown. The listener is the one given with the positive
// button, kept so that Press can call it.
struct ShownDialog {
    std::string title, message, yes;
    bool cancelable = true;
    std::shared_ptr<engine::AndroidJavaProxy> listener;
};
// The intent and its Uri flattened into plain values, so a test need not unpack Java objects.
struct StartedActivity {
    std::string action, scheme, package, category;
    int flags = 0;
};

// The Android side: the activity (UI-thread work runs at once), alert dialogs
// that record what they show, the rationale query answered by the permission
// stand-in, and the settings intent.
struct AndroidSide {
    // Kept in the order of showing, which is the index that Press takes.
    std::vector<ShownDialog> dialogs;
    std::vector<StartedActivity> started;

    // Two of the handlers registered here capture this, to add to the vectors, so the object must
    // not be moved or copied and has to live as long as those classes are called.
    AndroidSide() {
        JavaBridge::Register(
            ScriptedJavaClass("android.app.Activity")
                .WithMethod("runOnUiThread",
                            [](JavaInstance&, const JavaArgs& args) {
                                // The runnable is executed before runOnUiThread returns, so a
                                // dialog it shows is recorded without a further frame.
                                JavaCast<std::shared_ptr<engine::AndroidJavaProxy>>(args.at(0))->Invoke("run", {});
                                return JavaValue();
                            })
                .WithMethod("getPackageName", [](JavaInstance&, const JavaArgs&) { return JavaValue("com.maker.game"); })
                .WithMethod("startActivity", [this](JavaInstance&, const JavaArgs& args) {
                    auto intent = JavaCast<std::shared_ptr<JavaInstance>>(args.at(0));
                    // The Uri is itself a Java object stored in the intent, so it is unwrapped
                    // first and its parts are read from its own fields.
                    auto uri = JavaCast<std::shared_ptr<JavaInstance>>(intent->fields["uri"]);
                    started.push_back({JavaCast<std::string>(intent->fields["action"]),
                                       JavaCast<std::string>(uri->fields["scheme"]),
                                       JavaCast<std::string>(uri->fields["ssp"]),
                                       JavaCast<std::string>(intent->fields["category"]),
                                       JavaCast<int>(intent->fields["flags"])});
                    return JavaValue();
                }));
        // Comes after the registration of android.app.Activity, since New creates the current
        // activity here and now.
        JavaBridge::Register(ScriptedJavaClass(DeviceData::AndroidPlayer::ClassName)
                                 .WithStaticField("currentActivity", JavaBridge::New("android.app.Activity")));
        // Makes a setter that saves its first argument under the given name and returns the object
        // itself, so calls can be chained as on a Java builder. A second argument is the click
        // listener: setPositiveButton("Again", proxy) leaves yes = "Again" and listener = proxy.
        auto store = [](const char* field) {
            return [field](JavaInstance& self, const JavaArgs& args) {
                self.fields[field] = args.at(0);
                if (args.size() > 1) self.fields["listener"] = args.at(1);
                return self.Self();
            };
        };
        JavaBridge::Register(
            ScriptedJavaClass("android.app.AlertDialog$Builder")
                .WithConstructor([](JavaInstance&, const JavaArgs& args) { ASSERT_EQ(args.size(), 1u); })
                .WithMethod("setTitle", store("title"))
                .WithMethod("setMessage", store("message"))
                .WithMethod("setCancelable", store("cancelable"))
                .WithMethod("setPositiveButton", store("yes"))
                .WithMethod("create", [](JavaInstance& self, const JavaArgs&) {
                    // The dialog gets a copy of all the builder's fields, the listener included.
                    // The AlertDialog class may be registered further down, because New runs only
                    // when create is called.
                    JavaValue dialog = JavaBridge::New("android.app.AlertDialog");
                    JavaCast<std::shared_ptr<JavaInstance>>(dialog)->fields = self.fields;
                    return dialog;
                }));
        // Recorded on show and not on create, so the size of dialogs counts what the player really
        // saw.
        JavaBridge::Register(ScriptedJavaClass("android.app.AlertDialog").WithMethod("show", [this](JavaInstance& self, const JavaArgs&) {
            dialogs.push_back({JavaCast<std::string>(self.fields["title"]), JavaCast<std::string>(self.fields["message"]),
                               JavaCast<std::string>(self.fields["yes"]), JavaCast<bool>(self.fields["cancelable"]),
                               JavaCast<std::shared_ptr<engine::AndroidJavaProxy>>(self.fields["listener"])});
            return JavaValue();
        }));
        // Argument 0 is the activity and 1 the permission's name. The reply follows the scripted
        // answer: after Deny there is a rationale and the resolver reports Cancel; after
        // DenyAndDontAskAgain there is none and it reports Deny.
        JavaBridge::Register(ScriptedJavaClass(AndroidPermissionsResolver::ActivityCompatClass)
                                 .WithStaticMethod("shouldShowRequestPermissionRationale", [](const JavaArgs& args) {
                                     return JavaValue(Permission::ShouldShowRequestPermissionRationale(
                                         JavaCast<std::string>(args.at(1))));
                                 }));
        // Keeps the scheme and the scheme-specific part, here "package" and the package name,
        // which together address the settings page of this one app.
        JavaBridge::Register(ScriptedJavaClass("android.net.Uri").WithStaticMethod("fromParts", [](const JavaArgs& args) {
            JavaValue uri = JavaBridge::New("android.net.Uri");
            auto& fields = JavaCast<std::shared_ptr<JavaInstance>>(uri)->fields;
            fields["scheme"] = args.at(0);
            fields["ssp"] = args.at(1);
            EXPECT_TRUE(args.at(2).IsNull()) << "no fragment";
            return uri;
        }));
        JavaBridge::Register(ScriptedJavaClass("android.content.Intent")
                                 .WithConstructor([](JavaInstance& self, const JavaArgs& args) {
                                     self.fields["action"] = args.at(0);
                                     self.fields["uri"] = args.at(1);
                                 })
                                 .WithMethod("addCategory", store("category"))
                                 .WithMethod("setFlags", store("flags")));
    }

    // Presses the button of dialog `i` on another thread, as Android's UI thread does.
    void Press(std::size_t i) {
        // An index beyond the shown dialogs throws. The copied pointer keeps the listener alive
        // for the thread.
        auto listener = dialogs.at(i).listener;
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(listener);
        std::thread ui([listener] { listener->Invoke("onClick", {JavaValue(), -1}); });
        // Joining makes the click complete before the test continues, so the resolver's reaction
        // depends only on the frames stepped afterwards.
        ui.join();
    }
};

// Builds term names and not the texts themselves: "Ask" gives AskTitle, AskMessage and AskYes,
// which the fixture's language table translates.
TextsForDialog Texts(const std::string& prefix) { return {prefix + "Title", prefix + "Message", prefix + "Yes"}; }

PermissionProperty Entry(AndroidPermission type, bool critical) {
    // The order follows the struct: texts for a final decline come before those for asking again.
    // Swapping them would still compile, as both have the same type.
    return PermissionProperty{critical, type, Texts("Denied"), Texts("Ask")};
}

struct ResolverFixture : testing::Test {
    ResolverFixture() {
        // The resolver is a scene singleton, so the statics are cleared both before and after a
        // test; an instance left from another test could otherwise stand in for the new one.
        Reusable::SceneSingletonStatics::ResetForTests();
        // A tab-separated table with a header row. The Ask and Denied texts differ, so a title
        // alone tells which dialog was shown.
        engine::LocalizationManager::SetSource(engine::LanguageSource::Parse(
            "Term\tEnglish (en)\nAskTitle\tCamera\nAskMessage\tThe camera takes the photos.\nAskYes\tAgain\n"
            "DeniedTitle\tCamera is off\nDeniedMessage\tAllow it in the settings.\nDeniedYes\tSettings\n"));
    }
    ~ResolverFixture() override {
        // This runs before the members are destroyed, so the driver and the Android side still
        // exist during the reset.
        engine::Application::Reset();
        Reusable::SceneSingletonStatics::ResetForTests();
    }

    // Puts the resolver in the scene; it starts in the next frame.
    AndroidPermissionsResolver* Place(std::vector<PermissionProperty> entries, bool check = true) {
        // The configuration is registered before the resolver is created, so it is there whenever
        // the resolver loads it.
        engine::Resources::Register(PermissionsConfiguration::AssetName,
                                    std::make_shared<PermissionsConfiguration>(std::move(entries)));
        auto* object = engine::GameObject::Create("Permissions");
        // Inactive while the flag and the listener are set, so the resolver starts with both and
        // its event cannot be raised unheard.
        object->SetActive(false);
        auto* resolver = object->AddComponent<AndroidPermissionsResolver>();
        resolver->_requestCriticalPermissions = check;
        resolver->_resolvedEvent.AddListener([this] { ++resolved; });
        object->SetActive(true);
        return resolver;
    }
    // A resolver without the start-up check, asked for the camera once; its outcomes land in `statuses`.
    void RequestCameraDirectly() {
        // With no entries and the check off, the only request that can appear is the one made
        // below.
        auto* resolver = Place({}, false);
        driver.Step();
        resolver->RequestPermission(Entry(AndroidPermission::CAMERA, false),
                                    [this](StatusPermission status) { statuses.push_back(status); });
    }
    int Requests(const std::string& permission) const {
        int count = 0;
        // The comparison counts as 1 or 0, so this adds up the requests sent for one permission,
        // repeated ones included.
        for (const auto& r : Permission::Requests()) count += r == permission;
        return count;
    }
    // Needs the whole line to match and looks at plain log messages only; warnings and errors are
    // tested through Contains.
    bool Logged(const std::string& line) const {
        for (const auto& m : driver.logs().Messages(LogType::Log))
            if (m == line) return true;
        return false;
    }

    // Mutable because the const helper Logged reads its logs. Declared first, it is built before
    // the Android side and destroyed after it.
    mutable engine::testing::FrameDriver driver;
    AndroidSide android;
    int resolved = 0;
    std::vector<StatusPermission> statuses;
};

TEST_F(ResolverFixture, WithNothingCriticalLeftToAskTheCheckEndsInItsFirstFrame) {
    struct Case {
        const char* name;
        std::vector<PermissionProperty> entries;
    };
    for (Case& c : std::vector<Case>{{"no critical entries", {Entry(AndroidPermission::CAMERA, false)}},
                                     {"critical ones granted", {Entry(AndroidPermission::RECORD_AUDIO, true)}}}) {
        // Both cases run in one test, so singleton, application and counter are put back for the
        // second to begin like a fresh start.
        Reusable::SceneSingletonStatics::ResetForTests();
        engine::Application::Reset();
        // An empty script makes the permission not granted. One without a script counts as
        // granted, which is what the microphone relies on in the second case.
        Permission::ScriptAnswers(Camera, {});  // not granted, but not critical either
        resolved = 0;
        Place(std::move(c.entries));
        // Cleared just before the frame, so the two lines counted below come from this start
        // alone.
        driver.logs().Clear();
        driver.Step();
        const auto lines = driver.logs().Messages(LogType::Log);
        ASSERT_EQ(lines.size(), 2u) << c.name;
        EXPECT_EQ(lines[0], "Begin check permissions");
        EXPECT_EQ(lines[1], "All critical permissions was granted");
        EXPECT_EQ(resolved, 1) << c.name;
        EXPECT_TRUE(Permission::Requests().empty()) << c.name;
    }
}

TEST_F(ResolverFixture, WithTheCheckOffTheEventIsRaisedAtStartAndNothingIsAsked) {
    // The camera is critical and not yet granted, so a running check would have asked for it; only
    // the flag prevents that.
    Permission::ScriptAnswers(Camera, {PermissionAnswer::Grant});
    Place({Entry(AndroidPermission::CAMERA, true)}, false);
    driver.Step();
    EXPECT_EQ(resolved, 1);
    // Two more seconds show that no request comes late.
    driver.Step(120);
    EXPECT_TRUE(Permission::Requests().empty());
    EXPECT_FALSE(Logged("Begin check permissions"));
}

TEST_F(ResolverFixture, AnAllowedRequestLetsTheCheckGoOnAndALateAllowDoesNotPassTheNextEntry) {
    Permission::ScriptAnswers(Camera, {PermissionAnswer::Grant});
    Permission::ScriptAnswers(Microphone, {PermissionAnswer::DenyAndDontAskAgain});
    Place({Entry(AndroidPermission::CAMERA, true), Entry(AndroidPermission::RECORD_AUDIO, true)});
    // The camera is asked for and granted in this frame. The next poll sees the grant and moves on
    // to the microphone, well before the camera's outcome is read.
    driver.Step();
    EXPECT_TRUE(Logged("***** Request : " + Camera));
    EXPECT_EQ(Requests(Camera), 1);
    driver.Step(6);  // one poll later
    EXPECT_EQ(Requests(Microphone), 1) << "the next entry is asked within 0.1 s";

    driver.Step(60);  // both outcomes are read
    EXPECT_TRUE(Logged("***** " + Camera + " permission is Allow"));
    EXPECT_TRUE(Logged("***** " + Microphone + " permission is Deny"));
    // The camera's Allow is read while the check is already waiting for the microphone. If it were
    // taken for the current entry, the check would end with the microphone declined.
    EXPECT_EQ(resolved, 0) << "the camera's Allow is not the microphone's";
}

TEST_F(ResolverFixture, AFirstDeclineExplainsWhyAndTheDialogsButtonAsksAgain) {
    // Answers are used up in order: the first request is declined, the second granted.
    Permission::ScriptAnswers(Camera, {PermissionAnswer::Deny, PermissionAnswer::Grant});
    Place({Entry(AndroidPermission::CAMERA, true)});
    // One frame starts the check and sends the request; sixty more bring it to the moment when the
    // outcome is read.
    driver.Step(61);
    EXPECT_TRUE(Logged("***** " + Camera + " permission is Cancel"));
    ASSERT_EQ(android.dialogs.size(), 1u);
    const ShownDialog& ask = android.dialogs[0];
    EXPECT_EQ(ask.title, "Camera");
    EXPECT_EQ(ask.message, "The camera takes the photos.");
    EXPECT_EQ(ask.yes, "Again");
    // A dialog that could be dismissed without its button would leave the check waiting with
    // nothing to press.
    EXPECT_FALSE(ask.cancelable);

    driver.Step(60);
    EXPECT_EQ(Requests(Camera), 1) << "nothing happens until the button is pressed";
    android.Press(0);
    driver.Step(6);
    EXPECT_EQ(Requests(Camera), 2);
    // A poll is enough here: the check sees the second answer's grant and ends without waiting a
    // second for the outcome to be read.
    driver.Step(6);
    EXPECT_EQ(resolved, 1);
    EXPECT_TRUE(Logged("All critical permissions was granted"));
}

TEST_F(ResolverFixture, ADeclineForGoodOpensTheSettingsPageAndAsksAgainOnTheReturn) {
    Permission::ScriptAnswers(Camera, {PermissionAnswer::DenyAndDontAskAgain, PermissionAnswer::Grant});
    Place({Entry(AndroidPermission::CAMERA, true)});
    // Taken before the first frame, so the comparison further down covers every Java object made
    // since: the rationale query, the dialog and the intent.
    const int references = JavaBridge::LiveReferenceCount();
    driver.Step(61);
    EXPECT_TRUE(Logged("***** " + Camera + " permission is Deny"));
    ASSERT_EQ(android.dialogs.size(), 1u);
    EXPECT_EQ(android.dialogs[0].title, "Camera is off");
    EXPECT_EQ(android.dialogs[0].yes, "Settings");

    android.Press(0);
    // The click arrives on another thread; these frames let the resolver act on it and start the
    // activity.
    driver.Step(6);
    ASSERT_EQ(android.started.size(), 1u);
    const StartedActivity& settings = android.started[0];
    EXPECT_EQ(settings.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(settings.scheme, "package");
    EXPECT_EQ(settings.package, "com.maker.game");
    EXPECT_EQ(settings.category, "android.intent.category.DEFAULT");
    EXPECT_EQ(settings.flags, 268435456);
    EXPECT_EQ(JavaBridge::LiveReferenceCount(), references) << "every Java object of the call is released";

    engine::Application::SetFocus(false);  // the player is on the settings page
    driver.Step(120);
    // Two seconds without focus bring no second request: asking again waits for the player to come
    // back and not for a time to pass.
    EXPECT_EQ(Requests(Camera), 1);
    engine::Application::SetFocus(true);
    // One frame after the focus returns is enough for the second request, whose scripted answer is
    // a grant.
    driver.Step();
    EXPECT_EQ(Requests(Camera), 2);
    driver.Step(6);
    EXPECT_EQ(resolved, 1);
}

TEST_F(ResolverFixture, APermissionGrantedOnTheSettingsPageEndsTheWait) {
    // Only one answer is scripted, so the grant has to come from SetGranted, which plays the
    // switch on the settings page.
    Permission::ScriptAnswers(Camera, {PermissionAnswer::DenyAndDontAskAgain});
    Place({Entry(AndroidPermission::CAMERA, true)});
    driver.Step(61);
    android.Press(0);
    engine::Application::SetFocus(false);
    driver.Step(6);
    Permission::SetGranted(Camera, true);
    // Focus is still away here, so polling goes on in the background; only the repeated request
    // waits for the return.
    driver.Step(6);
    EXPECT_EQ(resolved, 1) << "the check notices the grant at its next poll";
    engine::Application::SetFocus(true);
    driver.Step(2);
    EXPECT_EQ(Requests(Camera), 1) << "asking a granted permission again sends no request";
}

TEST_F(ResolverFixture, TheOutcomeIsReadOnlyOnceTheSystemDialogHasClosed) {
    Permission::ScriptAnswers(Camera, {PermissionAnswer::Deny});
    RequestCameraDirectly();
    engine::Application::SetFocus(false);  // the system's dialog is up
    // The second after which the outcome would be read is long over, yet nothing is reported while
    // the focus is away.
    driver.Step(120);
    EXPECT_TRUE(statuses.empty());
    // The scripted Deny would be reported as Cancel. The state at the moment of reading counts
    // instead, so the outcome is Allow.
    Permission::SetGranted(Camera, true);  // allowed after all, in the dialog
    engine::Application::SetFocus(true);
    driver.Step();
    EXPECT_EQ(statuses, std::vector<StatusPermission>{StatusPermission::Allow});
}

TEST_F(ResolverFixture, ARequestForAGrantedPermissionOnlyLogsItsRequestLine) {
    // The camera has no script in this test and so counts as granted.
    RequestCameraDirectly();
    driver.Step(120);
    EXPECT_TRUE(Logged("***** Request : " + Camera));
    // The callback is not called for a permission already held, so a caller must not wait for it
    // without looking at the grant first.
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(Permission::Requests().empty());
}

TEST_F(ResolverFixture, AFailingRationaleQueryCountsAsARationale) {
    // Without this class the query throws. The script alone would lead to Deny, so the Cancel
    // below can only come from the fallback, which keeps the way of asking again open. The next
    // fixture registers the class anew.
    JavaBridge::Unregister(AndroidPermissionsResolver::ActivityCompatClass);
    Permission::ScriptAnswers(Camera, {PermissionAnswer::DenyAndDontAskAgain});
    RequestCameraDirectly();
    driver.Step(61);
    EXPECT_EQ(statuses, std::vector<StatusPermission>{StatusPermission::Cancel});
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "ClassNotFoundException"));
}

TEST_F(ResolverFixture, GetPermissionGivesTheFirstConfiguredEntryOrADefaultOne) {
    // Two entries of the same type that differ in IsCritical, which shows which of them was
    // returned.
    PermissionProperty first = Entry(AndroidPermission::CAMERA, true);
    PermissionProperty second = Entry(AndroidPermission::CAMERA, false);
    second.TextsForAsk.TitleTerm = "Other";
    auto* resolver = Place({first, second}, false);
    EXPECT_TRUE(resolver->GetPermission(AndroidPermission::CAMERA).IsCritical);
    const PermissionProperty missing = resolver->GetPermission(AndroidPermission::RECORD_AUDIO);
    EXPECT_FALSE(missing.IsCritical);
    // A default entry does not carry the type that was asked for, so comparing PermissionType with
    // the request tells a missing entry from a configured one.
    EXPECT_EQ(missing.PermissionType, AndroidPermission::ACCESS_COARSE_LOCATION);
    EXPECT_TRUE(missing.TextsForAsk.TitleTerm.empty() && missing.TextsForDenied.YesTextTerm.empty());
    EXPECT_EQ(missing.PermissionName(), "android.permission.ACCESS_COARSE_LOCATION");
}

TEST_F(ResolverFixture, AMissingConfigurationIsAnErrorAndCountsAsEmpty) {
    driver.logs().ExpectErrors();
    engine::Resources::Unregister(PermissionsConfiguration::AssetName);
    // Place is not used because it would register a configuration. The object is active from the
    // start, and the listener is still in time because the event is raised in the first frame.
    auto* object = engine::GameObject::Create("Permissions");
    auto* resolver = object->AddComponent<AndroidPermissionsResolver>();
    resolver->_resolvedEvent.AddListener([this] { ++resolved; });
    driver.Step();
    EXPECT_TRUE(driver.logs().Contains(LogType::Error, "PermissionsConfiguration"));
    // The event is raised despite the error, so whatever waits for it is not held up by a missing
    // asset.
    EXPECT_EQ(resolved, 1);
}

TEST_F(ResolverFixture, TheDemoNamesItsPermissionAndOffersTheSettingsOnADeclineForGood) {
    Permission::ScriptAnswers("android.permission.READ_EXTERNAL_STORAGE", {PermissionAnswer::DenyAndDontAskAgain});
    Place({Entry(AndroidPermission::READ_EXTERNAL_STORAGE, false)}, false);
    auto* object = engine::GameObject::Create("Demo");
    object->SetActive(false);
    auto* label = object->AddComponent<engine::Text>();
    auto* demo = object->AddComponent<DemoPermission>();
    demo->_text = label;
    demo->_typePermission = AndroidPermission::READ_EXTERNAL_STORAGE;
    // The label is filled on activation, with no frame in between, and spaces replace the
    // underscores; the log line further down keeps the underscores.
    object->SetActive(true);
    EXPECT_EQ(label->text, "READ EXTERNAL STORAGE");

    demo->RequestPermission();
    // The first of these frames also starts the resolver, which was placed but not yet stepped.
    driver.Step(61);
    EXPECT_TRUE(Logged("READ_EXTERNAL_STORAGE is Deny"));
    ASSERT_EQ(android.dialogs.size(), 1u);
    // The title speaks of a camera because Entry gives the same terms to every type; here it only
    // shows that the texts for a final decline were chosen.
    EXPECT_EQ(android.dialogs[0].title, "Camera is off");
    android.Press(0);
    driver.Step(6);
    EXPECT_EQ(android.started.size(), 1u);
}

TEST_F(ResolverFixture, TheDemoAsksNothingOnceTheResolverIsGone) {
    AndroidPermissionsResolver* resolver = Place({Entry(AndroidPermission::CAMERA, false)}, false);
    driver.Step();
    engine::Object::Destroy(resolver->gameObject());
    // Destroy takes effect at the end of the frame, so one is stepped before the demo is created.
    driver.Step();
    auto* object = engine::GameObject::Create("Demo");
    object->SetActive(false);
    auto* demo = object->AddComponent<DemoPermission>();
    demo->_text = object->AddComponent<engine::Text>();
    demo->_typePermission = AndroidPermission::CAMERA;
    object->SetActive(true);

    demo->RequestPermission();
    driver.Step(10);
    // The demo reports the missing resolver with a warning and returns, instead of using a
    // destroyed object or making a new one.
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "[DemoPermission] The permissions resolver is gone"));
    EXPECT_EQ(Requests(Camera), 0);
    EXPECT_TRUE(android.dialogs.empty());
}

}  // namespace
}  // namespace OstrelCore::Utils::AndroidPermissions
