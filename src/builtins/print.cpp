// print, fprint, printf, fprintf and sprintf on top of the formatter and the output file list.
#include "builtins/print.h"

namespace vorin::builtins {

using values::ValueCell;
using values::ValueKind;

namespace {

// The number of characters written, as the program sees it: a 32-bit count that saturates.
int32_t WrittenCount(size_t n) {
  return n > values::kMaxTextLength ? static_cast<int32_t>(values::kMaxTextLength)
                                    : static_cast<int32_t>(n);
}

// The stream named by a String cell; texts are handed over by reference, never copied.
OutputStream& StreamNamedBy(OutputFiles& files, const ValueCell& nameCell) {
  return files.openNamed(nameCell.text());
}

}  // namespace

int32_t WriteJoined(OutputStream& out, ArgList items, const PrintEnv& env) {
  values::NumberText buf;
  size_t count = 0;
  if (items.empty()) {
    std::string_view record = values::CellText(*env.record, env.convert, buf);
    out.write(record);
    count = record.size();
  } else {
    // OFS's text is taken once, in a buffer of its own, before any argument is converted.
    values::NumberText ofsBuf;
    std::string_view ofs = values::CellText(*env.ofs, env.convert, ofsBuf);
    for (size_t i = 0; i < items.size(); ++i) {
      if (i != 0) {
        out.write(ofs);
        count += ofs.size();
      }
      std::string_view t = values::CellText(*items[i], env.convert, buf);
      out.write(t);
      count += t.size();
    }
  }
  out.write(values::CellText(*env.ors, env.convert, buf));
  out.endCall();
  return WrittenCount(count);
}

int32_t Print(OutputFiles& files, ArgList args, const PrintEnv& env) {
  return WriteJoined(files.standardOutput(), args, env);
}

int32_t Fprint(OutputFiles& files, ArgList args, const PrintEnv& env,
               values::ErrorReporter& reporter) {
  if (args.empty() || args[0]->kind != ValueKind::String) {
    reporter.fatal("'fprint' Function Needs Filename As First Argument.", 4);
  }
  return WriteJoined(StreamNamedBy(files, *args[0]), args.subspan(1), env);
}

int32_t Printf(OutputFiles& files, Formatter& formatter, ArgList args,
               const values::ConvertEnv& env, values::ErrorReporter& reporter, FormatPlan* plan) {
  std::string_view text = formatter.format(args, env, reporter, plan);
  OutputStream& out = files.standardOutput();
  out.write(text);
  out.endCall();
  return WrittenCount(text.size());
}

int32_t Fprintf(OutputFiles& files, Formatter& formatter, ArgList args,
                const values::ConvertEnv& env, values::ErrorReporter& reporter, FormatPlan* plan) {
  std::string_view text =
      formatter.format(args.empty() ? args : args.subspan(1), env, reporter, plan);
  if (args[0]->kind != ValueKind::String) {
    reporter.fatal("'fprintf' Function Needs Filename As First Argument.", 4);
  }
  OutputStream& out = StreamNamedBy(files, *args[0]);
  out.write(text);
  out.endCall();
  return WrittenCount(text.size());
}

values::Text Sprintf(Formatter& formatter, ArgList args, const values::ConvertEnv& env,
                     values::ErrorReporter& reporter, FormatPlan* plan) {
  std::string_view text = formatter.format(args, env, reporter, plan);
  if (text.empty()) return values::Text();
  if (text.size() > values::kMaxTextLength) {
    reporter.fatal(values::OutOfMemoryMessage(1, text.size() + 1), 6);
  }
  // The lone format may be the cell's own text: share it instead of copying.
  if (args.size() == 1 && args[0]->kind == ValueKind::String) return args[0]->text();
  return values::Text(text);
}

}  // namespace vorin::builtins
