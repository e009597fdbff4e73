// Reports voiced keys whose recording is missing or stale, and recordings of keys that are not
// voiced; exits 1 when there is any.
import { join } from 'node:path';
import { readdirSync } from 'node:fs';
import { checkRecordings, mediaDir, readJson, recordingsFile, sourcesFromCli, spokenFile } from './voices.mjs';

const files = (locale) => {
  try {
    return readdirSync(join(mediaDir, locale)).filter((f) => f.endsWith('.mp3')).map((f) => f.slice(0, -4));
  } catch {
    return [];
  }
};
const { voiced, tables } = await sourcesFromCli();
const problems = checkRecordings(voiced, tables, {
  recordings: readJson(recordingsFile, {}),
  spoken: readJson(spokenFile, {}),
  files,
});
for (const p of problems) console.log(`voice: ${p.problem} ${p.locale}/${p.key}.mp3`);
if (problems.length) {
  console.log(`voice: ${problems.length} problem(s); run tools/media/voice/build`);
  process.exit(1);
}
console.log('voice: every voiced line has a current recording');
