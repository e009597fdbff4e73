// The companion pages' one script: theme and language shared with the game, the recommended
// download, and the consent banner.
import './site.css';
import { applyTheme, keepLocale } from './settings';
import { currentPlatform, recommendDownload } from './platform';
import { countVisit, startConsent } from './consent';

applyTheme();
keepLocale();
recommendDownload(currentPlatform());
startConsent();
countVisit(import.meta.env.VITE_STATS_URL ?? '');
