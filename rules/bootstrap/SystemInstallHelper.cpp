/*
 * Decides whether a system may be bound in a match mode by passing a request along two processors.
 * A processor that finds its marker writes the answer and ends the walk; otherwise it hands the
 * request on. For a system without markers neither processor touches the response, which starts as
 * true.
 */
#include "rules/bootstrap/SystemInstallHelper.h"

#include <memory>

namespace Ecs {

void SystemInstallHelper::RegularProcessor::DoProcess(const Request& request, Response& response,
                                                      ::Utils::IProcessorChain<Request, Response>& processorChain) {
  if (request.SystemType.IsRegularModeOnly) {
    // A system marked regular-only gets true in Regular and false in Tutorial. Returning without
    // passing the request on keeps TestProcessor from overwriting this answer.
    response.Bind = request.MatchMode == EMatchMode::Regular;
    return;
  }
  processorChain.DoProcess(request, response);
}

void SystemInstallHelper::TestProcessor::DoProcess(const Request& request, Response& response,
                                                   ::Utils::IProcessorChain<Request, Response>& processorChain) {
  if (request.SystemType.IsTestScoreScreenModeOnly) {
    response.Bind = request.MatchMode == EMatchMode::TestScoreScreen;
    return;
  }
  processorChain.DoProcess(request, response);
}

SystemInstallHelper::Chain SystemInstallHelper::CreateChain() {
  Chain chain;
  // The order of adding is the order of asking, which settles systems that carry both markers.
  chain.AddProcessor(std::make_shared<RegularProcessor>());
  chain.AddProcessor(std::make_shared<TestProcessor>());
  return chain;
}

SystemInstallHelper::Chain& SystemInstallHelper::GetChain() {
  // Built at the first call and reused by every later decision.
  static Chain chain = CreateChain();
  return chain;
}

bool SystemInstallHelper::Decide(const SystemTypeInfo& systemType, EMatchMode matchMode) {
  Chain& chain = GetChain();
  // The cursor goes back to the first processor whatever happens, so the next install starts over.
  struct ResetAfter {
    Chain& chain;
    ~ResetAfter() { chain.Reset(); }
  } resetAfter{chain};
  // The leading empty braces initialize the IRequest base, which comes before the members in
  // aggregate initialization.
  const Request request{{}, systemType, matchMode};
  Response response;
  chain.DoProcess(request, response);
  return response.Bind;
}

}  // namespace Ecs
