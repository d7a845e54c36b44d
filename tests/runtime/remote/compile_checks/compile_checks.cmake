# The call helper's compile-time refusals: the compiler runs on call_checks.cpp once per case
# (syntax only, so each takes a moment), and a case passes when the compiler gives the refusal's
# own message. Case 0 must compile, so a refusal cannot come from a broken snippet.
set(OSTRANA_CALL_CHECKS ${CMAKE_CURRENT_LIST_DIR}/call_checks.cpp)
set(OSTRANA_CALL_CHECK_COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only ${OSTRANA_WARNINGS}
    -I${PROJECT_SOURCE_DIR} -I${PROJECT_SOURCE_DIR}/include ${OSTRANA_CALL_CHECKS})
set(OSTRANA_CALL_CHECK_CASES
    "1|AnI16SlotReadInFourBytes|the result shape reads another type than the slot returns"
    "2|AnI32ForAnI16Parameter|the arguments' wire forms do not stand for the slot's parameters"
    "3|ALiteralZeroForAnI16Parameter|the arguments' wire forms do not stand for the slot's parameters"
    "4|ALiteralZeroForAU64Parameter|the arguments' wire forms do not stand for the slot's parameters"
    "5|AMakerOfAnotherInterface|the result shape reads another type than the slot returns"
    "6|AnObjectInTheReleasingForm|an object result is resolved and made under the lock"
    "7|ASlotOfAnotherInterface|the slot belongs to another interface than this stub's"
    "8|AsNamingAnotherWidthThanTheI16Parameter|the arguments' wire forms do not stand for the slot's parameters"
    "9|AsNarrowingAU64Parameter|the arguments' wire forms do not stand for the slot's parameters"
    "10|ASecondLocationLeftOut|the arguments' wire forms do not stand for the slot's parameters"
    "11|SentAsOfAnotherTypeThanTheParameter|the arguments' wire forms do not stand for the slot's parameters")
add_test(NAME CallChecks.EveryOperationRightCompiles COMMAND ${OSTRANA_CALL_CHECK_COMMAND} -DCHECK=0)
foreach(entry ${OSTRANA_CALL_CHECK_CASES})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 number)
  list(GET fields 1 name)
  list(GET fields 2 message)
  add_test(NAME CallChecks.Refuses${name} COMMAND ${OSTRANA_CALL_CHECK_COMMAND} -DCHECK=${number})
  set_tests_properties(CallChecks.Refuses${name} PROPERTIES PASS_REGULAR_EXPRESSION "${message}"
                       TIMEOUT 120)
endforeach()
