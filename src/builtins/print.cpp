// print, fprint, printf, fprintf and sprintf on top of the formatter and the output file list.
#include "builtins/print.h"

namespace vorin::builtins {

using values::ValueCell;
using values::ValueKind;

namespace {

// The stream named by a String cell; texts are handed over by reference, never copied.
OutputStream& StreamNamedBy(OutputFiles& files, const ValueCell& nameCell) {
  return files.openNamed(nameCell.text());
}

// A value that is not a text, written in its text form; the number of characters written.
[[gnu::noinline]] size_t WriteConverted(OutputStream& out, const ValueCell& c,
                                        const values::ConvertEnv& env) {
  values::NumberText buf;
  std::string_view t = values::CellText(c, env, buf);
  out.write(t);
  return t.size();
}

// A text needs no conversion and no buffer (a record, a field, most values).
inline size_t WriteValue(OutputStream& out, const ValueCell& c, const values::ConvertEnv& env) {
  if (c.kind != ValueKind::String) return WriteConverted(out, c, env);
  std::string_view t = c.textView();
  out.write(t);
  return t.size();
}

// OFS and ORS are most often one character.
inline void WriteSeparator(OutputStream& out, std::string_view s) {
  if (s.size() == 1) {
    out.put(s[0]);
  } else {
    out.write(s);
  }
}

}  // namespace

int32_t WriteJoined(OutputStream& out, ArgList items, const PrintEnv& env) {
  size_t count = 0;
  if (items.empty()) {
    count = WriteValue(out, *env.record, env.convert);
  } else {
    // OFS's text is taken once, in a buffer of its own, before any argument is converted.
    values::NumberText ofsBuf;
    std::string_view ofs = values::CellText(*env.ofs, env.convert, ofsBuf);
    count = WriteValue(out, *items[0], env.convert);
    for (size_t i = 1; i < items.size(); ++i) {
      WriteSeparator(out, ofs);
      count += ofs.size() + WriteValue(out, *items[i], env.convert);
    }
  }
  if (env.ors->kind == ValueKind::String) {
    WriteSeparator(out, env.ors->textView());
  } else {
    WriteConverted(out, *env.ors, env.convert);
  }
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
