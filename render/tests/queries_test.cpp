// The render library's queries through a play session: each reaches its operation with its
// arguments by name, malformed arguments answer an error naming query and argument, and the
// engine's own queries still answer beside them.
#include "velmora/render/queries.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmora/render/outline.hpp"

namespace velmora {
namespace {

Session renderSession() { return Session(CaseDefinition{}, builtinPuzzleTypes(), renderQueries()); }

TEST(RenderQueries, AnswerThroughTheSession) {
  struct Case {
    std::string name;
    Json args;
    Json expected;
  };
  const Polygon triangle{{0, 0}, {10, 0}, {10, 10}};
  const std::vector<Case> cases{
      {"homographyMatrix", {{"w", 100}, {"h", 50}, {"points", Json::parse("[[0,0],[100,0],[100,50],[0,50]]")}},
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"wobble", {{"polygon", Json::parse("[[0,0],[10,0],[10,10]]")}, {"seed", 1}, {"step", 5}},
       toJson(wobble(triangle, 1, 5))},
      {"pointInPolygon", {{"polygon", Json::parse("[[0,0],[1,0],[1,1],[0,1]]")}, {"point", {0.5, 0.5}}}, true},
  };
  Session session = renderSession();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json answer = session.handle(Json{{"query", c.name}, {"args", c.args}});
    ASSERT_TRUE(answer.contains("result")) << answer.dump();
    EXPECT_EQ(answer["result"], c.expected);
  }
  const ExtraQueries& table = renderQueries();
  ASSERT_EQ(table.size(), 2u);  // every one of them has its case above
}

TEST(RenderQueries, MalformedArgumentsAnswerAnError) {
  struct Case {
    const char* name;
    Json request;
    std::string message;
  };
  auto q = [](const char* name, Json args) { return Json{{"query", name}, {"args", std::move(args)}}; };
  const std::vector<Case> cases{
      {"wobble without a step", q("wobble", {{"polygon", Json::parse("[[0,0],[1,0],[1,1]]")}, {"seed", 1}, {"step", 0}}),
       "wobble.step: expected a positive number"},
      {"homography without a height", q("homographyMatrix", {{"w", 10}, {"points", Json::array()}}), "homographyMatrix.h: missing"},
      {"args are no record", q("wobble", {1, 2}), "wobble: args must be a record"},
  };
  Session session = renderSession();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(session.handle(c.request), (Json{{"error", c.message}}));
  }
  // Without the render queries the session does not know them.
  Session plain(CaseDefinition{}, builtinPuzzleTypes());
  EXPECT_EQ(plain.handle(q("wobble", Json::object())), (Json{{"error", "unknown query wobble"}}));
}

}  // namespace
}  // namespace velmora
