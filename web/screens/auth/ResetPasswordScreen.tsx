// Being built.
export default function ResetPasswordScreen() {
  return null;
}
