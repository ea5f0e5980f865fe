/*
 * Loads the device properties against a scripted Java side and a temporary data root, then reads
 * the static properties and the stored preferences. Start plays one launch of the application: it
 * sets the data root, scripts the Java classes and calls Load. Calling it twice within a test
 * stands for a relaunch over the same files, which shows what is kept and what is made anew.
 * TearDown resets the runtime and deletes the folder, so tests share neither.
 */
#include "utility-library/DeviceData/DeviceProperties.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/RuntimeReset.h"
#include "engine/device/JavaBridge.h"
#include "engine/scene/Application.h"
#include "engine/testing/LogCapture.h"
#include "utility-library/DeviceData/CountryName.h"
#include "utility-library/Prefs/Prefs.h"

namespace OstrelCore::Utils::DeviceData {
namespace {

namespace fs = std::filesystem;
using engine::JavaArgs;
using engine::JavaBridge;
using engine::JavaInstance;
using engine::JavaValue;
using engine::ScriptedJavaClass;

// The Android side as the device shows it: the player's activity, its
// application context, and the country-helper plug-in answering `code` for
// that context only.
void ScriptAndroid(const std::string& code) {
    // The order of registration matters: New runs while the next class is being described, so the
    // context class must be known before the activity, and the activity before the player class.
    // The tag lets the plug-in recognise this context.
    JavaBridge::Register(ScriptedJavaClass("android.content.Context").WithField("tag", "application"));
    JavaBridge::Register(ScriptedJavaClass("android.app.Activity")
                             .WithField("context", JavaBridge::New("android.content.Context"))
                             .WithMethod("getApplicationContext",
                                         [](JavaInstance& self, const JavaArgs&) { return self.fields["context"]; }));
    JavaBridge::Register(ScriptedJavaClass(CountryName::PlayerClassName)
                             .WithStaticField("currentActivity", JavaBridge::New("android.app.Activity")));
    // Here New sits inside the lambda, so it runs when getInstance is called, by which time the
    // class is registered.
    JavaBridge::Register(ScriptedJavaClass(CountryName::PluginName)
                             .WithStaticMethod("getInstance",
                                               [](const JavaArgs&) { return JavaBridge::New(CountryName::PluginName); })
                             .WithMethod("getCountry", [code](JavaInstance&, const JavaArgs& args) -> JavaValue {
                                 auto context = engine::JavaCast<std::shared_ptr<JavaInstance>>(args.at(0));
                                 // Passing the activity itself, or null, gets an empty code
                                 // instead of the real one, so a lookup with the wrong argument
                                 // shows up as a missing country.
                                 if (!context || engine::JavaCast<std::string>(context->fields["tag"]) != "application") {
                                     return "";
                                 }
                                 return code;
                             }));
}

class DevicePropertiesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name into its argument, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/device-test-XXXXXX";
        root_ = mkdtemp(pattern);
    }
    void TearDown() override {
        // The reset comes before the removal, so the folder still exists while the runtime is
        // being reset.
        engine::RuntimeReset::ResetAll();
        fs::remove_all(root_);
    }
    // One start of the application over the same files (Load sets every property anew).
    void Start(const std::string& code = "DE", bool scriptAndroid = true) {
        engine::Application::SetDataRoot(root_.string());
        // Scripting again replaces the plug-in's earlier answer, which lets one test start with
        // several codes in a row. The other branch removes the plug-in explicitly, so the lookup
        // has no class to find.
        if (scriptAndroid) ScriptAndroid(code);
        else JavaBridge::Unregister(CountryName::PluginName);
        DeviceProperties::Load();
    }
    // Reads the preferences and not the static property, so a test can tell an identifier that was
    // saved from one that was merely set. The default "none" makes a missing key visible.
    std::string StoredId() const {
        return Prefs::Prefs::Load("user-prefs", false).Get<std::string>("device-id", "none");
    }

    fs::path root_;
    engine::testing::LogCapture log_;
};

TEST_F(DevicePropertiesTest, TheIdentifierIsCreatedOnceAndKeptAcrossRuns) {
    Start();
    const std::string first = DeviceProperties::DeviceId;
    const std::string firstAndroidId = DeviceProperties::AndroidId;
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(StoredId(), first);

    Start();
    EXPECT_EQ(DeviceProperties::DeviceId, first);
    // This identifier is made anew at each load and not kept, so it cannot be used to recognise a
    // device across runs.
    EXPECT_NE(DeviceProperties::AndroidId, firstAndroidId);
    EXPECT_EQ(DeviceProperties::IDFA, "");
    EXPECT_EQ(DeviceProperties::IDFV, "");
}

TEST_F(DevicePropertiesTest, IdentifiersNeverReachTheLogAndOnlyACreationIsLogged) {
    const std::string created = "[DeviceProperties] A new device identifier was created.";
    // Counts over the whole capture, which is not cleared between starts, so a count that stays at
    // 1 means the second start created nothing.
    auto creations = [&] {
        int n = 0;
        for (const auto& entry : log_.entries()) n += entry.message == created;
        return n;
    };
    Start();
    EXPECT_EQ(creations(), 1);
    Start();
    EXPECT_EQ(creations(), 1);  // the stored one was reused
    for (const auto& entry : log_.entries()) {
        EXPECT_EQ(entry.message.find(DeviceProperties::DeviceId), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(DeviceProperties::AndroidId), std::string::npos) << entry.message;
    }
}

TEST_F(DevicePropertiesTest, TheCountryCodeBecomesItsEnglishName) {
    // The lookup is case-sensitive, so "gb" finds nothing. An unknown code gives null, not the
    // code itself or an empty name.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"GB", "United Kingdom"}, {"US", "United States"}, {"NL", "Netherlands"},
        {"CI", "C\u00f4te d'Ivoire"}, {"gb", std::nullopt}, {"", std::nullopt}, {"XX", std::nullopt}};
    for (const auto& [code, name] : cases) {
        Start(code);
        EXPECT_EQ(DeviceProperties::DeviceCountry, name) << code;
    }
}

TEST_F(DevicePropertiesTest, AFailingCountryLookupLeavesTheCountryNullAndStillMakesTheIdentifier) {
    // Must come before Start, which logs the error this test is about.
    log_.ExpectErrors();
    Start("DE", false);  // no plug-in on this device
    EXPECT_FALSE(DeviceProperties::DeviceCountry.has_value());
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "[DeviceProperties] The country lookup failed"));
    // The failed lookup must not end the load early: both identifiers are still made, and the
    // device identifier is saved.
    EXPECT_EQ(DeviceProperties::DeviceId.size(), 36u);
    EXPECT_EQ(StoredId(), DeviceProperties::DeviceId);
    EXPECT_EQ(DeviceProperties::AndroidId.size(), 36u);
}

TEST_F(DevicePropertiesTest, AStoredIdentifierOfTheWrongTypeIsReplacedAndSaved) {
    // The store is opened before Start has run, so the data root has to be set here, or the
    // preferences would not land in this test's folder.
    engine::Application::SetDataRoot(root_.string());
    Prefs::Prefs::Data store("user-prefs", false);
    // A number where text is expected. The load must treat it as missing and overwrite this key,
    // while the "other" entry shows that the rest of the store survives.
    store.Set("device-id", 12345);
    store.Set("other", "kept");
    ASSERT_TRUE(store.Save());

    Start();
    EXPECT_EQ(DeviceProperties::DeviceId.size(), 36u);
    EXPECT_EQ(StoredId(), DeviceProperties::DeviceId);
    EXPECT_EQ(Prefs::Prefs::Load("user-prefs", false).Get<std::string>("other"), "kept");
    const std::string replaced = DeviceProperties::DeviceId;
    // Getting the same value on another start proves that the replacement was written back as text
    // and can be read again.
    Start();
    EXPECT_EQ(DeviceProperties::DeviceId, replaced);
}

TEST(CountryNameTable, HoldsEveryPairBothWays) {
    // Names must match in full, including commas and accented letters, and codes are looked up in
    // upper case as stored.
    CountryName names;
    EXPECT_EQ(names.Count(), 249u);
    EXPECT_EQ(names.NameOf("BO"), "Bolivia, Plurinational State of");
    EXPECT_EQ(names.CodeOf("Swaziland"), "SZ");
    EXPECT_EQ(names.CodeOf("\u00c5land Islands"), "AX");
    EXPECT_FALSE(names.NameOf("de").has_value());
}

}  // namespace
}  // namespace OstrelCore::Utils::DeviceData
