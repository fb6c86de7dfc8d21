// The practice page's screenshots for docs/practice-page.md, at 1024x768
// and 768x1024: a grade-4 くり下がり problem (step 4-6), a wrong answer with its
// working, and the last screen.
//   node practice_screenshots.mjs FIXTURE FOLDER
// writes FOLDER/practice-{problem,wrong,done}-WxH.png (FIXTURE:
// practice_fixture from the build).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  answer, launch, mixedAnswer, next, open, problemOnScreen, wrongAnswer,
} from './practice_driver.mjs';

// The mistake a pupil makes in くり下がり: the smaller numerator taken from
// the larger, "3 1/5 - 1 3/5" answered 2 2/5.
function borrowMistake(text) {
  const terms = text.split(' - ').map((term) => {
    const [whole, fraction] = term.includes(' ') ? term.split(' ') : ['0', term];
    return [Number(whole), ...fraction.split('/').map(Number)];
  });
  const [[w1, n1, d], [w2, n2]] = terms;
  return [String(w1 - w2), String(Math.abs(n1 - n2)), String(d)];
}

const [fixture, out] = process.argv.slice(2);
const request = { step: '4-6', pick: 10, seed: 2024 };
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vestro-shots-'));
const browser = await launch();
try {
  for (const viewport of [{ width: 1024, height: 768 }, { width: 768, height: 1024 }]) {
    const size = `${viewport.width}x${viewport.height}`;
    const { page } = await open(browser, fixture, folder, request, viewport);
    const shot = (name) => page.screenshot({ path: path.join(out, `practice-${name}-${size}.png`) });
    await shot('problem');
    // Two missed of ten, each right when it comes back.
    const missed = [];
    for (let k = 0; k < 10; k++) {
      const text = await problemOnScreen(page);
      if (k === 3 || k === 7) {
        missed.push(text);
        await answer(page, k === 3 ? borrowMistake(text) : wrongAnswer(text));
        if (k === 3) await shot('wrong');
      } else {
        await answer(page, mixedAnswer(text));
      }
      await next(page);
    }
    for (const text of missed) {
      await answer(page, mixedAnswer(text));
      await next(page);
    }
    await shot('done');
    await page.close();
  }
} finally {
  await browser.close();
  fs.rmSync(folder, { recursive: true, force: true });
}
