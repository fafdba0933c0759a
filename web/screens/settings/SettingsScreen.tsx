// Being built.
export default function SettingsScreen() {
  return null;
}
