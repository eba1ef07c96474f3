/*
 * Supplies one valid player record in its JSON and its binary form, as the starting point from
 * which several targets derive damaged ones.
 */
#pragma once

#include "core/record/binary_form.h"
#include "core/record/json_form.h"

namespace resonel::fuzz {

// One timestamp is the server's placeholder object and the others are numbers, so that both forms
// are read.
inline constexpr char kRecordJson[] =
    R"({"TSL":1777800000000,"TS":1777800000001,"email":"ana@example.com","name":"Ana",)"
    R"("ps":{"TS":1777800000002,"M":900,"V":3430,"Re":false,"RT":0,"RS":1777700000000,"UST":2,"OH":[1,10,50]},)"
    R"("hi":{"TS":1777800000003,"HR":{"a":{"TS":1777600000000,"L":600,"T":0},"b":{"TS":1777885000000,"L":300,"T":1}}},)"
    R"("me":{"TS":{".sv":"timestamp"},"A":true,"V":"I am calm","T":"token","TP":""}})";

inline std::string RecordFile() {
  const std::shared_ptr<PlayerData> record = PlayerDataFromJson(platform::Json::Parse(kRecordJson));
  record->playerStats.EnumUserSigningType = eUserSigningType::Unsigned;
  // One reminder has all seven flags set and the other none, which puts both extremes into the
  // file.
  record->messaging.SetReminderDates({{8, 30, std::vector(7, true)}, {22, 0, std::vector(7, false)}});
  return platform::nrbf::Serialize(*record);
}

}  // namespace resonel::fuzz
