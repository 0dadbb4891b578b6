/*
 * Exercises the HTTP and codec bindings from Lua, the HTTP ones against a local server. Scripts
 * send requests, and their callbacks leave the results in Lua globals, which runFramesUntil()
 * polls while it drives the scheduler by hand. Some tests keep a reference beyond the life of its
 * object and expect a Lua error. Strings with zero bytes show where a length counts and where
 * reading stops early.
 */
#include <gmock/gmock.h>

#include "engine/files/Disk.h"
#include "engine/scene/Scheduler.h"
#include "script/ScriptApi.h"
#include "support/Eventually.h"
#include "support/HttpServer.h"
#include "support/LuaSession.h"
#include "support/Noise.h"
#include "support/Sandbox.h"
#include "support/Shell.h"

using testing::HasSubstr;

namespace {

class HttpApi : public testing::Test {
protected:
    HttpApi() { lua.run("home, site = '" + sandbox.home() + "', '" + server.url("") + "'"); }

    bool runFramesUntil(const std::string& condition) {
        return eventually([&] {
            engine::Scheduler::instance().update(0);
            engine::autoreleasePool::drain();
            // Collecting on each pass lets unreferenced objects die as early as they can, so a
            // request that survives the wait is really held by something.
            lua.collectGarbage();
            return lua.run(condition) == "true";
        });
    }

    // The order matters: lua comes last and is therefore destroyed first, while the server and the
    // directories still exist.
    Sandbox sandbox;
    HttpServer server;
    LuaSession lua{tolua_Gamelua_open};
};

TEST_F(HttpApi, AnArchiveThatIsCutOffIsResumedUnpackedAndChecked) {
    sandbox.addToPackage("pack/picture", noise(300'000));
    sandbox.addToPackage("pack/script", "return 42");
    const std::string inPackage = "cd " + sandbox.package() + " && ";
    // Naming the folder and then its files, without -r, fixes the entries and their order, which
    // the update events below repeat.
    shell(inPackage + "zip -q pack.zip pack pack/picture pack/script");
    HttpServer::Reply archive{*engine::disk::read(sandbox.package("pack.zip"))};
    // Sets the cut and keeps it as text in one go: a body of 300101 bytes would be cut after
    // 150050, the size that the second download must start from.
    const std::string half = std::to_string(*(archive.cutAfter = archive.body.size() / 2));
    server.serve("/pack.zip", archive);

    lua.run(R"(
        events = {}
        local function note(...) events[#events + 1] = table.concat({...}, ' ') end
        function download()
            local request = XHttpRequest:create()
            request:setRequestType(HttpRequest.kHttpGet)
            request:setUrl(site .. '/pack.zip')
            request:setSaveTo(home .. 'pack.zip')
            note('from', request:getFileSize())
            request:setResponseCallback(function(response)
                note(response:isSucceed() and 'arrived' or 'broke', response:getResponseCode())
                if response:isSucceed() then
                    request:uncompressTo(home, function(event, count, path)
                        note(event, count, path and path:sub(#home + 1))
                    end)
                end
                request:delete()
            end)
            XHttpClient:getInstance():send(request)
        end
        download())");
    ASSERT_TRUE(runFramesUntil("#events == 2"));
    archive.cutAfter.reset();
    server.serve("/pack.zip", archive);
    // This saves to the same file, so the request finds the first half there and asks for the
    // rest, which is answered with 206, Partial Content.
    lua.run("download()");
    ASSERT_TRUE(runFramesUntil("events[#events] == 'end' or events[#events] == 'error'"));

    EXPECT_EQ(lua.run("table.concat(events, ', ')"),
              "from 0, broke 200, from " + half +
                  ", arrived 206, begin 3, update 1 pack/, update 2 pack/picture, update 3 pack/script, end");
    for (const std::string file : {"pack.zip", "pack/picture", "pack/script"}) {
        // The outer parentheses keep just the first result of sum(). With -r openssl prints the 32
        // hex digits first, and it reads the originals in the package.
        EXPECT_EQ(lua.run("(MD5:sum(home .. '" + file + "'))"),
                  shell(inPackage + "openssl md5 -r " + file).substr(0, 32));
    }
}

TEST_F(HttpApi, ARequestLivesUntilItIsAnsweredAndItsHandlerMayDestroyTheClient) {
    server.serve("/echo", {std::string("a\0b", 3)});
    lua.run(R"(
        local request = XHttpRequest()
        request:setRequestType(HttpRequest.kHttpPost)
        request:setUrl(site .. '/echo')
        request:setRequestData('x\0yz', 3)
        request:setTag('scores')
        request:setResponseCallback(function(response)
            XHttpClient:destroyInstance()
            kept, body, tag = response, response:getResponseDataForLua(), response:getHttpRequest():getTag()
        end)
        XHttpClient:getInstance():send(request))");
    ASSERT_TRUE(runFramesUntil("body ~= nil"));
    EXPECT_EQ(lua.run("body == 'a\\0b', tag"), "true, scores");
    // The script gave four bytes but a length of 3, so the z is not sent.
    EXPECT_EQ(server.requests().at(0).body, std::string("x\0y", 3));
    EXPECT_THAT(lua.errorOf("kept:isSucceed()"), HasSubstr("invalid 'self'"));
}

TEST_F(HttpApi, TheEnginesClientCallsATargetThroughItsSelector) {
    server.serve("/page", {"words"});
    lua.run(R"(
        copy = HttpResponse:new_local(nil)
        local target = XHttpRequest:new()
        target:setResponseCallback(function(response)
            copy:setResponseData(response:getResponseData())
            answer = tolua.type(response) .. ' ' .. response:getResponseCode()
        end)
        request = HttpRequest:new()
        assert(request:autorelease() == request)
        request:setRequestType(HttpRequest.kHttpGet)
        request:setUrl(site .. '/page')
        request:setResponseCallback(target:getTarget(), target:getSelector())
        target:delete()
        HttpClient:getInstance():send(request))");
    ASSERT_TRUE(runFramesUntil("answer ~= nil"));
    EXPECT_EQ(lua.run("answer, tolua.type(copy:getResponseData())"), "HttpResponse 200, std::vector<char>");
    // autorelease() left the request to the pool that runFramesUntil() drains, so Lua's reference
    // must be dead by now.
    EXPECT_THAT(lua.errorOf("request:getUrl()"), HasSubstr("invalid 'self'"));
}

TEST_F(HttpApi, RequestsCheckWhatTheyAreGiven) {
    lua.run("request = XHttpRequest:new(); request:setCurrentPos(-5)");
    EXPECT_EQ(lua.run("request:getRequestType(), request:getRequestData(), request:getCurrentPos()"), "4, nil, 0");
    // Reading the data stops at the zero byte, while the size still counts all three bytes.
    EXPECT_EQ(
        lua.run("request:setRequestData('a\\0bc', 3) return request:getRequestData(), request:getRequestDataSize()"),
        "a, 3");
    EXPECT_THAT(lua.errorOf("request:setRequestData('abc', 4)"), HasSubstr("length outside the string"));
    EXPECT_THAT(lua.errorOf("request:setResponseCallback(nil)"), HasSubstr("error in function 'setResponseCallback'."));
}

TEST(CodecsApi, ResultsAreNewStringsAndLengthsAreChecked) {
    const LuaSession lua(tolua_Gamelua_open);
    lua.run(R"(
        aes, key, plain, output = AES(), '0123456789abcdef and more', 'sixteen\0 letterstail.', ('-'):rep(20)
        sealed = aes:Encrypt(plain, 20, output, key))");
    // Of the 20 bytes the first block of 16 is encrypted, and the remaining "tail" passes
    // unchanged. The output argument keeps its dashes, since the result is a new string.
    EXPECT_EQ(lua.run("#sealed, sealed:sub(17), sealed:sub(1, 16) == plain:sub(1, 16), output"),
              "20, tail, false, --------------------");
    // Just the first 16 bytes of the key count: Encrypt was given the longer one.
    EXPECT_EQ(lua.run("aes:Decrypt(sealed, 20, '', key:sub(1, 16)) == plain:sub(1, 20)"), "true");

    // Without a length the digest covers "abc", up to the zero byte; with length 1, as below, it
    // covers the zero byte itself.
    EXPECT_EQ(lua.run("MD5:md5('abc\\0def')"), "900150983cd24fb0d6963f7d28e17f72, abc");
    EXPECT_EQ(lua.run("MD5:md5('\\0abc', 1)"), "93b885adfe0da089cdf634904fd59f71");

    EXPECT_THAT(lua.errorOf("aes:Encrypt(plain, 16, output, 'fifteen letters')"), HasSubstr("shorter than 16"));
    // plain has 21 bytes, so 22 is one too many; 2^32 would turn into 0 if it were cut to 32 bits.
    for (const char* call : {"aes:Decrypt(plain, 22, output, key)", "aes:Encrypt(plain, 2^32, output, key)",
                             "MD5:md5('abc', 4)", "MD5:md5('abc', -1)"}) {
        EXPECT_THAT(lua.errorOf(call), HasSubstr("length outside the string")) << call;
    }
}

}  // namespace
