// Opens a practice page RUNS times, each in a new tab after one load to warm
// the browser up, and prints the median, least and greatest time (ms) from
// the start of the navigation to the first problem on screen (the moment
// its data-problem is set), one line: "MEDIAN MIN MAX".
//   node practice_first_problem.mjs PAGE RUNS
import { launch } from '../tests/web/practice_driver.mjs';

const [file, runs] = [process.argv[2], Number(process.argv[3] || 10)];
const browser = await launch();
const times = [];
try {
  for (let k = 0; k <= runs; k++) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((changes, observer) => {
        if (changes.some((c) => c.target.id === 'problem')) {
          window.vestroFirstProblem = performance.now();
          observer.disconnect();
        }
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-problem'] });
    });
    await page.goto('file://' + file);
    await page.waitForFunction(() => window.vestroFirstProblem !== undefined, { timeout: 60000 });
    const time = await page.evaluate(() => window.vestroFirstProblem);
    if (k > 0) times.push(time);
    await page.close();
  }
} finally {
  await browser.close();
}
times.sort((a, b) => a - b);
console.log(times[Math.floor((times.length - 1) / 2)], times[0], times[times.length - 1]);
