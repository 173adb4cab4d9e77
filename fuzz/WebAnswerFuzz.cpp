#include <optional>

#include <nlohmann/json.hpp>

#include "engine/net/IHttpClient.h"
#include "fuzz/FuzzSupport.h"
#include "utils/LocationVo.h"
#include "utils/WebRequester.h"

namespace {

// Answers every request at once with the fuzzer's body.
class AnsweringClient final : public Engine::Net::IHttpClient {
 public:
  std::string body;
  void Send(Engine::Net::HttpRequest /*request*/, Completion completion) override {
    Engine::Net::HttpResponse answer;
    answer.result = Engine::Net::HttpResult::Success;
    answer.status = 200;
    answer.body = body;
    completion(std::move(answer));
  }
};

}  // namespace

// The geolocation service's web answer, read by the typed web requester: a body it accepts is a
// location that survives a write and a re-read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto client = std::make_shared<AnsweringClient>();
  client->body = FuzzSupport::Text(data, size);
  Utils::WebRequester<Utils::LocationVo> requester(client);
  std::optional<Utils::LocationVo> read;
  requester.Get("http://127.0.0.1/", [&read](Utils::WebResponse<Utils::LocationVo> response) {
    if (response.IsSuccess() && response.Value) read = *response.Value;
  });
  if (!read) return 0;
  const std::string first = nlohmann::json(*read).dump();
  const auto again = nlohmann::json::parse(first).get<Utils::LocationVo>();
  if (!(again == *read)) FuzzSupport::Broken("web answer", first, nlohmann::json(again).dump());
  return 0;
}
