// The game's upload through the upload service, end to end against the stand-in: "Send data", the retry at
// the next start, `solvenne upload`, and the desktop transport over HTTPS with a certificate made here.
#include "ChildProcess.h"
#include "UploadServiceFixture.h"
#include "UploadServiceProcess.h"
#include "tests/game/sharing/ShareDataButtonFixture.h"
#include "tools/research/UploadCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

namespace
{
const std::string GUID = UploadServiceFixture::Installation(7);

// Combines the share button's scene with the upload service and its database. The game side moves
// on when a test calls Frame, so waiting for the service means running frames.
class ServiceSendDataTest : public UploadServiceFixtureOver<ShareDataButtonFixture>
{
protected:
    // The answers come from the service's threads; frames run until the button has its outcome.
    void FinishServiceUpload()
    {
        // yield gives the service's threads a turn between frames; the loop ends only when sharing
        // does.
        while (_share->IsSharing())
        {
            Frame();
            std::this_thread::yield();
        }
        Frame();
    }

    // Two memory records and one matching record, the source of the row counts 2 and 1 in the
    // tests. The words differ, so the two memory records stay apart though they share a GUID.
    static void WriteSoundRecords()
    {
        DataManager::AddToJSON(SoundMemoryRecord(GUID, "apple"), Constants::FILE_NAME_MEMORYLISTPACKET);
        DataManager::AddToJSON(SoundMemoryRecord(GUID, "pear"), Constants::FILE_NAME_MEMORYLISTPACKET);
        DataManager::AddToJSON(SoundMatchingRecord(GUID, "Fruit"), Constants::FILE_NAME_MATCHINGPACKET);
    }
};

class ServiceTransportTest : public UploadServiceFixture
{
protected:
    static HttpResponse Send(const std::string& inUrl, const std::string& inBody)
    {
        const std::unique_ptr<HttpRequest> request = HttpRequest::Post(
            inUrl, {{"Authorization", std::string("Bearer ") + TOKEN}, {"Content-Type", "application/json"}},
            inBody, 30.0);
        // Post returns before the answer is there; the response is read only once IsDone says so.
        while (!request->IsDone())
        {
            std::this_thread::yield();
        }
        return request->Response();
    }
};
} // namespace

TEST_F(ServiceSendDataTest, SendDataStoresEveryRecordOnceAndSaysItWasSent)
{
    StartService();
    WriteSoundRecords();
    MakeButton(WriteServiceSettingsFile());

    // Sends the same records twice: the counts of 2 and 1 below hold only if the second upload
    // adds no rows.
    for (int upload = 0; upload < 2; ++upload)
    {
        Click(_button);
        ClickConfirm();
        FinishServiceUpload();
    }

    EXPECT_EQ(Messages().front(), Message("DataSent"));
    EXPECT_FALSE(_log.ContainsSubstring("Data upload failed"));
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 0);
    EXPECT_EQ(RowCount("WordMemoryData"), 2u);
    EXPECT_EQ(RowCount("CardMatchingData"), 1u);
}

TEST_F(ServiceSendDataTest, AnUploadTheServiceCannotStoreIsRetriedAtTheNextStartWithNoDuplicate)
{
    StartService();
    WriteSoundRecords();
    // The service refuses this token with 401, so the upload fails and the flag is set to 1 for
    // the next start.
    MakeButton(WriteServiceSettingsFile("revoked-token"));
    Click(_button);
    ClickConfirm();
    FinishServiceUpload();
    EXPECT_EQ(Messages(), std::vector<const NotificationMessage*>{Message("DataFailed")});
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 1);
    EXPECT_TRUE(_log.ContainsSubstring("401"));
    // Meanwhile the records reach the database another way; the retry must not store them twice.
    ASSERT_EQ(RunUploadCommand({"--data-dir", Folder(), "--db-config", WriteServiceSettingsFile()}, std::cout,
                               std::cerr),
              0);

    // The next start, with a good token.
    TheScene().Destroy(&_button->GetGameObject());
    Frame();
    // No click follows: with the flag at 1, the new button is already sharing once it is made.
    MakeButton(WriteServiceSettingsFile(), true);
    EXPECT_TRUE(_share->IsSharing());
    FinishServiceUpload();

    // Counts DataSent instead of expecting an empty list, since the DataFailed message of the
    // first attempt may still be in it.
    const std::vector<const NotificationMessage*> messages = Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), Message("DataSent")), 0) << "the retry is silent";
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 0);
    EXPECT_EQ(RowCount("WordMemoryData"), 2u);
    EXPECT_EQ(RowCount("CardMatchingData"), 1u);
}

TEST_F(ServiceSendDataTest, AnUploadWhoseAnswerNeverCameIsRetriedAtTheNextStartAndStoresEveryRowOnce)
{
    WriteSoundRecords();
    {
        // This service stores the records, then withholds its answer, so client and database
        // disagree about the outcome. The enclosing braces end its life before the regular service
        // starts.
        UploadServiceProcess stalling(STALLING_UPLOADSERVICE_BINARY, _options, _database->Folder());
        MakeButton(WriteServiceSettingsFileFor("http://127.0.0.1:" + std::to_string(stalling.Port())));
        Click(_button);
        ClickConfirm();
        // The limit only bounds a failing test: the records are stored, then the answer is held back.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The log line marks the point where the rows exist but the client has no answer, which
        // the two checks after the loop confirm.
        while (stalling.LogText().find("held back") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
        {
            Frame();
            std::this_thread::yield();
        }
        ASSERT_EQ(RowCount("WordMemoryData"), 2u) << stalling.LogText();
        EXPECT_TRUE(_share->IsSharing());
        // Stopped before it answers.
        stalling.Stop();
        // The lost connection ends the upload as a failure, which sets the flag although the rows
        // are stored.
        FinishServiceUpload();
    }
    EXPECT_EQ(Messages(), std::vector<const NotificationMessage*>{Message("DataFailed")});
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 1);

    // The next start finds the service back.
    StartService();
    TheScene().Destroy(&_button->GetGameObject());
    Frame();
    MakeButton(WriteServiceSettingsFile(), true);
    EXPECT_TRUE(_share->IsSharing());
    FinishServiceUpload();

    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 0);
    const std::vector<DbRow> rows = TableRows(*_database, "WordMemoryData");
    // Two rows with different first words show that the retry neither added copies nor let one
    // record overwrite the other.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][3], "apple, river, stone");
    EXPECT_EQ(rows[1][3], "pear, river, stone");
    EXPECT_EQ(RowCount("CardMatchingData"), 1u);
}

TEST_F(ServiceSendDataTest, TheUploadCommandSendsThroughTheServiceAndReportsItsRefusal)
{
    StartService();
    WriteSoundRecords();
    // Both runs write to the same streams. The starts_with check below therefore also shows that
    // the refused run printed nothing to output.
    std::ostringstream output;
    std::ostringstream errors;

    EXPECT_EQ(RunUploadCommand({"--data-dir", Folder(), "--db-config", WriteServiceSettingsFile("wrong")},
                               output, errors),
              1);
    EXPECT_NE(errors.str().find("401"), std::string::npos) << errors.str();
    EXPECT_EQ(RowCount("WordMemoryData"), 0u);

    EXPECT_EQ(
        RunUploadCommand({"--data-dir", Folder(), "--db-config", WriteServiceSettingsFile()}, output, errors),
        0)
        << errors.str();
    // The counts, as the service answered them, then the time taken.
    EXPECT_TRUE(output.str().starts_with("Data sent successfully\n  2 memory list answers sent (0 were"))
        << output.str();
    EXPECT_EQ(RowCount("WordMemoryData"), 2u);
    EXPECT_EQ(RowCount("CardMatchingData"), 1u);
}

TEST_F(ServiceSendDataTest, TheUploadCommandTellsWhatTheServiceStoredAndWhatWasThereWithADryRunWritingNothing)
{
    StartService();
    WriteSoundRecords();
    struct Step
    {
        bool DryRun;
        std::string Output; // up to the time taken
        size_t MemoryListRows;
    };
    // The steps share one database, so their order matters: the first dry run finds 0 rows and
    // leaves 0, the upload stores 2 and 1, the second dry run reports these as present, and the
    // last upload replaces them, leaving the counts at 2 and 1.
    const std::vector<Step> steps = {
        {true,
         "Dry run: nothing was written\n"
         "  2 memory list answers to send (0 are already on the server and would be replaced)\n"
         "  1 matching board to send (0 are already on the server and would be replaced)\n",
         0},
        {false,
         "Data sent successfully\n"
         "  2 memory list answers sent (0 were already on the server and were replaced)\n"
         "  1 matching board sent (0 were already on the server and were replaced)\n",
         2},
        {true,
         "Dry run: nothing was written\n"
         "  2 memory list answers to send (2 are already on the server and would be replaced)\n"
         "  1 matching board to send (1 is already on the server and would be replaced)\n",
         2},
        {false,
         "Data sent successfully\n"
         "  2 memory list answers sent (2 were already on the server and were replaced)\n"
         "  1 matching board sent (1 was already on the server and was replaced)\n",
         2},
    };

    for (const Step& step : steps)
    {
        std::vector<std::string> arguments = {"--data-dir", Folder(), "--db-config",
                                              WriteServiceSettingsFile()};
        if (step.DryRun)
        {
            arguments.push_back("--dry-run");
        }
        std::ostringstream output;
        std::ostringstream errors;
        ASSERT_EQ(RunUploadCommand(arguments, output, errors), 0) << errors.str();
        // The time taken varies, so the text is cut where it begins before comparing.
        EXPECT_EQ(output.str().substr(0, output.str().find("  in ")), step.Output);
        EXPECT_EQ(RowCount("WordMemoryData"), step.MemoryListRows);
        // Two memory records go with one matching record: 2 / 2 is 1, and 0 / 2 is 0.
        EXPECT_EQ(RowCount("CardMatchingData"), step.MemoryListRows / 2);
    }
}

TEST_F(ServiceSendDataTest, ADryRunThatTheServiceCannotDoSaysSoAndWritesNothing)
{
    // A service from before dry runs knows only the upload's path.
    httplib::Server older;
    // The answer looks like a completed upload, so a client that fell back to this path for its
    // dry run would get a success. Unregistered paths get httplib's 404.
    older.Post(UploadService::UPLOAD_PATH, [](const httplib::Request&, httplib::Response& outResponse)
               { outResponse.set_content(R"({"Stored": {"WordMemoryData": 2}})", "application/json"); });
    // Binding first gives the port before the thread starts listening; the loop then waits until
    // the server is running, so the request cannot come too early.
    const int port = older.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { older.listen_after_bind(); });
    while (!older.is_running())
    {
        std::this_thread::yield();
    }
    WriteSoundRecords();
    const std::string settings = WriteServiceSettingsFileFor("http://127.0.0.1:" + std::to_string(port));
    std::ostringstream output;
    std::ostringstream errors;

    const int code =
        RunUploadCommand({"--data-dir", Folder(), "--db-config", settings, "--dry-run"}, output, errors);
    // listen_after_bind returns only once the server is stopped, so stop comes before join;
    // destroying a thread that is still joinable would end the program.
    older.stop();
    serving.join();

    EXPECT_EQ(code, 1);
    EXPECT_NE(errors.str().find("offers no dry run"), std::string::npos) << errors.str();
    EXPECT_EQ(output.str(), "");
}

TEST_F(ServiceTransportTest, SpeaksHttpsAndRefusesACertificateItDoesNotTrust)
{
    const std::string folder = _database->Folder();
    // Makes a self-signed certificate, which can serve as its own trust anchor. -nodes leaves the
    // key without a passphrase, and subjectAltName carries the IP address because the URL names
    // the host by address.
    const ChildOutput made =
        ChildProcess::Run({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                           "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                           folder + "/key.pem", "-out", folder + "/cert.pem"},
                          "");
    ASSERT_EQ(made.ExitCode, 0) << made.Err;
    // The certificate paths must be in the options before StartService, since the service is to
    // speak HTTPS from its start.
    _options.CertificateFile = folder + "/cert.pem";
    _options.PrivateKeyFile = folder + "/key.pem";
    StartService();
    const std::string url =
        "https://127.0.0.1:" + std::to_string(_service->Port()) + UploadService::UPLOAD_PATH;
    const std::string body = Body({SoundMemoryRecord(GUID, "apple")});

    // OpenSSL's default trust store is the file that SSL_CERT_FILE names.
    ::setenv("SSL_CERT_FILE", (folder + "/cert.pem").c_str(), 1);
    const HttpResponse trusted = Send(url, body);
    ::setenv("SSL_CERT_FILE", (folder + "/no-such-file.pem").c_str(), 1);
    // Same URL and body as before; only the trust store differs, so the variable has to be read
    // anew for this request.
    const HttpResponse untrusted = Send(url, body);
    ::unsetenv("SSL_CERT_FILE");

    EXPECT_EQ(trusted.Status, 200) << trusted.Error << trusted.Body;
    // Status 0 means that no HTTP answer arrived; the reason is in Error.
    EXPECT_EQ(untrusted.Status, 0);
    EXPECT_FALSE(untrusted.Error.empty());
    EXPECT_EQ(RowCount("WordMemoryData"), 1u);
}

TEST_F(ServiceTransportTest, NoAnswerGivesStatusZeroWithTheReason)
{
    StartService();
    // The port is read while the service runs; after Stop nothing is expected to listen there, so
    // the first URL finds no server. The other two have a scheme that is not HTTP and no host.
    const uint16_t port = _service->Port();
    _service->Stop();

    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(port) + "/v1/upload",
                                   std::string("ftp://x/"), std::string("https://")})
    {
        const HttpResponse response = Send(url, "{}");
        EXPECT_EQ(response.Status, 0) << url;
        EXPECT_FALSE(response.Error.empty()) << url;
    }
}
